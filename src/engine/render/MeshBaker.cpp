/*
 * Turns a list of parts into one geometry. For each part, `BakeParts` takes a copy of a finished
 * mesh or builds a shape, tints it, and hands it to `Assembly` once for each repeat and again for
 * each mirror image. `Assembly` appends the vertices at once but holds the indices apart by slot,
 * and `Finish` joins them into one list with a section for each slot.
 */
#include "engine/render/MeshBaker.h"

#include "engine/render/PartShapes.h"

#include <glm/gtx/transform.hpp>

namespace fennick::inline engine {
namespace {

constexpr std::size_t MostVertices = 1'000'000;

// A colour without a name never looks at the palette, which may then be null.
Color Resolve(const PartColor& color, const Palette* palette) {
    if (color.name.empty()) {
        return color.color;
    }
    Expect(palette && palette->colors.contains(color.name),
           fmt::format("a palette with the colour \"{}\"", color.name));
    return palette->colors.find(color.name)->second;
}

void Paint(Geometry& geometry, const Color& foot, const Color& top) {
    Bounds bounds;
    for (const Vector3& vertex : geometry.vertices) {
        bounds.Include(vertex);
    }
    for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
        // Depth runs from 0 at the piece's highest vertex to 1 at its lowest, so one halfway up
        // gets the mean of the two colours.
        const float depth = InverseLerp(bounds.max.y, bounds.min.y, geometry.vertices[i].y);
        // Multiplying keeps the colours that a placed mesh already has; a built shape is white and
        // takes the tint as it is.
        geometry.colors[i] = Pack(Unpack(geometry.colors[i]) * Lerp(top, foot, depth));
    }
}

/// Gathers pieces, keeping the triangles of each slot together.
class Assembly {
public:
    void Add(const Geometry& piece, const Matrix4& pose, std::size_t firstSlot) {
        // Tested before anything is appended. The limit also keeps `base` and the indices added to
        // it well within 32 bits.
        Expect(_whole.vertices.size() + piece.vertices.size() <= MostVertices, "a mesh of at most a million vertices");
        const auto base = static_cast<std::uint32_t>(_whole.vertices.size());
        const glm::mat3 normalPose = NormalMatrix(pose);
        for (std::size_t i = 0; i < piece.vertices.size(); ++i) {
            _whole.vertices.emplace_back(pose * Vector4(piece.vertices[i], 1));
            _whole.normals.push_back(Normalized(normalPose * piece.normals[i]));
            _whole.uvs.push_back(piece.uvs[i]);
            _whole.colors.push_back(piece.colors[i]);
        }
        const bool isInsideOut = IsMirroring(pose);
        // A piece with two sections put at slot 3 fills slots 3 and 4, so there must be five
        // lists; those skipped stay empty.
        _slots.resize(std::max(_slots.size(), firstSlot + piece.sections.size()));
        for (std::size_t slot = 0; slot < piece.sections.size(); ++slot) {
            const auto indices = piece.IndicesOf(piece.sections[slot]);
            for (std::size_t i = 0; i < indices.size(); ++i) {
                // A mirroring pose would turn the triangles to face inwards. Reading the run
                // backwards makes a b c, d e f into f e d, c b a, which turns each one back.
                _slots[firstSlot + slot].push_back(base + indices[isInsideOut ? indices.size() - 1 - i : i]);
            }
        }
    }

    /// The lists grew piece by piece; a mesh keeps them for the rest of the run, so they give back what they did not
    /// fill.
    Geometry Finish() && {
        _whole.vertices.shrink_to_fit();
        _whole.normals.shrink_to_fit();
        _whole.uvs.shrink_to_fit();
        _whole.colors.shrink_to_fit();
        std::size_t indexCount = 0;
        for (const auto& slot : _slots) {
            indexCount += slot.size();
        }
        _whole.indices.reserve(indexCount);
        for (const auto& slot : _slots) {
            // An empty slot still gets a section, of no indices, so that a section's position
            // remains its slot number.
            _whole.sections.push_back(
                {static_cast<std::uint32_t>(_whole.indices.size()), static_cast<std::uint32_t>(slot.size())});
            _whole.indices.insert(_whole.indices.end(), slot.begin(), slot.end());
        }
        return std::move(_whole);
    }

private:
    Geometry _whole;
    std::vector<std::vector<std::uint32_t>> _slots;
};

} // namespace

Geometry BakeParts(std::span<const MeshPart> parts, const Palette* palette) {
    Assembly assembly;
    for (const MeshPart& part : parts) {
        Geometry piece = part.mesh ? part.mesh->GetGeometry() : BuildShape(part);
        Paint(piece, Resolve(part.footColor.value_or(part.color), palette), Resolve(part.color, palette));
        const auto [across, high, deep] = std::tie(part.repeat.x, part.repeat.y, part.repeat.z);
        // A piece without vertices is skipped at once; its copies would never reach the vertex
        // limit, and there can be 256 * 256 * 256 of them.
        for (int copy = 0; copy < across * high * deep && !piece.vertices.empty(); ++copy) {
            // X counts fastest, then Y, then Z: with a repeat of 2, 3, 1, copy 3 stands in cell 1,
            // 1, 0.
            const Vector3 cell(copy % across, copy / across % high, copy / across / high);
            // `BuildShape` has already applied the size, so only a placed mesh is scaled here.
            const Matrix4 pose =
                Compose(part.position + cell * part.step, part.rotation, part.mesh ? part.size : Vector3(1));
            assembly.Add(piece, pose, part.slot);
            if (part.isMirrored) {
                // The flip comes after the pose and so acts on the mesh's X: a part at x = 2 gets
                // a twin at x = -2.
                assembly.Add(piece, glm::scale(Vector3(-1, 1, 1)) * pose, part.slot);
            }
        }
    }
    return std::move(assembly).Finish();
}

} // namespace fennick::inline engine
