/*
 * Builds the geometry of one shape from flat faces. `AddShape` picks a recipe, and its helpers
 * `Grid`, `Cap`, `Turn` and `Extrude` work out corners in the untapered shape and pass them to
 * `Face`. That method applies the taper, drops what has collapsed, and appends vertices and
 * triangles. Faces share no vertices, which gives facets; a smooth round shape is welded
 * afterwards, and colours are added last.
 */
#include "engine/render/PartShapes.h"

namespace fennick::inline engine {
namespace {

constexpr int UsualSides = 12;

/// Builds one shape out of faces, whose corners it takes before the taper.
class ShapeBuilder {
public:
    // One or two segments cannot enclose a round shape, so they give the usual number, as 0 does.
    explicit ShapeBuilder(const MeshPart& part)
        : _part(part), _half(part.size / 2.0f), _sides(part.segments >= 3 ? part.segments : UsualSides) {}

    Geometry Build() && {
        AddShape();
        // White for each vertex. This waits for the shape to be finished, since welding changes
        // the number of vertices.
        _geometry.colors.resize(_geometry.vertices.size());
        _geometry.sections = {{0, static_cast<std::uint32_t>(_geometry.indices.size())}};
        return std::move(_geometry);
    }

private:
    /// The outline of a round shape from the bottom up: x is the share of the full radius, and y the height.
    using Outline = std::vector<Vector2>;

    void AddShape() {
        const float top = _half.y;
        switch (_part.shape) {
        case PartShape::Box:
            return AddBox();
        case PartShape::Sphere:
            // Twelve sides give 12 / 2 + 1 = 7 bands from pole to pole.
            return Turn(Arc({0, 0}, {1, top}, -90, 90, _sides / 2 + 1));
        case PartShape::Dome:
            Cap(1, -top, -Axis::Up);
            // The arc is centred on the base, so its upright radius is the dome's whole height, `2
            // * top`.
            return Turn(Arc({0, -top}, {1, 2 * top}, 0, 90, _sides / 4 + 1));
        case PartShape::Cylinder:
            return AddCylinder();
        case PartShape::Cone:
            Cap(1, -top, -Axis::Up);
            return Turn({{1, -top}, {0, top}});
        case PartShape::Capsule:
            return AddCapsule();
        case PartShape::Torus: {
            // The tube's radius as a share of the smaller half width: a size of 1, 0.2, 1 gives
            // 0.1 / 0.5 = 0.2 and centres the tube at 0.8. At the limit of 0.5 the hole closes. A
            // height of zero skips the division, which could be 0 / 0.
            const float tube = top > 0 ? std::min(top / std::min(_half.x, _half.z), 0.5f) : 0;
            return Turn(Arc({1 - tube, 0}, {tube, top}, -180, 180, _sides > UsualSides ? 8 : 4));
        }
        case PartShape::Wedge:
            return Extrude({_half * Vector3(1, -1, -1), _half * Vector3(1, -1, 1), _half}, Axis::Right);
        case PartShape::Prism:
            return Extrude({_half * Vector3(-1, -1, 1), _half * Vector3(1, -1, 1), _half * Vector3(0, 1, 1)},
                           Axis::Forward);
        case PartShape::Plane:
            return Grid({}, _half * Axis::Right, _half * Axis::Forward);
        case PartShape::Disc:
            return Cap(1, 0, Axis::Up);
        case PartShape::Quad:
            return Grid({}, _half * Axis::Right, _half * Axis::Up);
        }
    }

    void AddBox() {
        // The bevel can use up at most the smallest half size, so `inner` never falls below zero.
        // A unit box with a bevel of 0.1 has an `inner` of 0.4, and faces 0.8 wide.
        const float bevel = std::min({_part.bevel, _half.x, _half.y, _half.z});
        const Vector3 inner = _half - bevel;
        for (const Vector3& out : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
            // The top and bottom need another `up`, as a cross product of parallel vectors is
            // zero.
            const Vector3 up = out.y == 0 ? Axis::Up : Axis::Forward;
            Grid(out * _half, glm::cross(out, up) * inner, up * inner);
        }
        for (int corner = 0; corner < 8 && bevel > 0; ++corner) {
            // The three bits of `corner` pick its signs: 5 is binary 101, which gives 1, -1, 1.
            const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const glm::mat3 axes(1);
            // The point where the flat face along `axis` ends near this corner. With an `inner` of
            // 0.4 and a bevel of 0.1, axis 0 gives 0.5, 0.4, 0.4 before the signs.
            const auto onFace = [&](int axis) { return sign * (inner + axes[axis % 3] * bevel); };
            Face({onFace(0), onFace(1), onFace(2)}, sign);
            for (int axis = 0; axis < 3; ++axis) {
                const Vector3 across = 1.0f - 2.0f * axes[axis];
                const Vector3 a = onFace(axis + 1);
                const Vector3 b = onFace(axis + 2);
                // An edge joins two corners that differ only along `axis`. Building it from the
                // positive one alone makes 12 edges, not 24.
                if (sign[axis] > 0) {
                    Face({a, b, b * across, a * across}, sign - axes[axis]);
                }
            }
        }
    }

    void AddCylinder() {
        const float radius = std::min(_half.x, _half.z);
        const float bevel = std::min({_part.bevel, radius, _half.y});
        // Outlines measure x as a share of the radius: a bevel of 0.1 on a radius of 0.5 leaves a
        // rim of 0.8. A bevel above 0 implies a radius above 0, so the division holds.
        const float rim = bevel > 0 ? 1 - bevel / radius : 1;
        const float top = _half.y;
        Cap(rim, -top, -Axis::Up);
        Cap(rim, top, Axis::Up);
        Turn(bevel > 0 ? Outline{{rim, -top}, {1, bevel - top}, {1, top - bevel}, {rim, top}}
                       : Outline{{1, -top}, {1, top}});
    }

    void AddCapsule() {
        // The height of each rounded end. A size of 1, 2, 1 gives 0.5, and the gap between the two
        // arcs, from -0.5 to 0.5, becomes the straight side. If no height is left between them,
        // the arcs meet in the same point twice, and `Face` drops the empty band.
        const float end = std::min({_half.x, _half.y, _half.z});
        Outline outline = Arc({0, end - _half.y}, {1, end}, -90, 0, _sides / 4 + 1);
        std::ranges::copy(Arc({0, _half.y - end}, {1, end}, 0, 90, _sides / 4 + 1), std::back_inserter(outline));
        Turn(outline);
    }

    static Outline Arc(const Vector2& center, const Vector2& radii, float from, float to, int steps) {
        Outline arc;
        for (int step = 0; step <= steps; ++step) {
            const float angle = Radians(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
            Vector2 point = center + radii * Vector2(std::cos(angle), std::sin(angle));
            // The cosine of 90 degrees is not quite 0 in floating point. Without this, a pole
            // would be a tiny ring whose corners do not fall together.
            point.x = point.x < 1e-5f ? 0 : point.x;
            arc.push_back(point);
        }
        return arc;
    }

    Vector3 Around(const Vector2& point, int side) const {
        // The remainder brings the last side back to angle 0 exactly, so the seam closes without a
        // gap.
        const float angle = 2 * Pi * static_cast<float>(side % _sides) / static_cast<float>(_sides);
        return {point.x * _half.x * std::cos(angle), point.y, point.x * _half.z * std::sin(angle)};
    }

    void Cap(float radius, float height, const Vector3& out) {
        std::vector<Vector3> corners(_sides);
        for (int side = 0; side < _sides; ++side) {
            corners[side] = Around({radius, height}, side);
        }
        Face(std::move(corners), out);
    }

    /// Spins the outline about Y.
    void Turn(const Outline& outline) {
        // A cap added earlier lies before `first` and is not welded, so its rim stays sharp.
        const std::size_t first = _geometry.vertices.size();
        for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
            for (int side = 0; side < _sides; ++side) {
                // No outward direction is given, so the outline's order decides which side shows:
                // it must climb on the outside of the shape.
                Face({Around(outline[i], side), Around(outline[i + 1], side), Around(outline[i + 1], side + 1),
                      Around(outline[i], side + 1)});
            }
        }
        if (_part.isSmooth) {
            WeldFrom(first);
        }
    }

    /// A solid between one end, which lies on the positive side of `axis`, and its mirror image.
    void Extrude(const std::vector<Vector3>& end, const Vector3& axis) {
        // Is -1 along `axis` and 1 elsewhere, so multiplying by it mirrors a point to the other
        // end.
        const Vector3 across = 1.0f - 2.0f * axis;
        const Vector3 middle = (end[0] + end[1] + end[2]) / 3.0f;
        Face(end, axis);
        Face({end[0] * across, end[1] * across, end[2] * across}, -axis);
        for (std::size_t i = 0; i < 3; ++i) {
            const Vector3& a = end[i];
            const Vector3& b = end[(i + 1) % 3];
            // From the middle of the triangle to a corner of this side is always outwards, so
            // `end` may list its corners in either order.
            Face({a, b, b * across, a * across}, a - middle);
        }
    }

    /// A rectangle of squares, seen with `right` to the right and `up` upwards; both reach from centre to edge.
    void Grid(const Vector3& center, const Vector3& right, const Vector3& up) {
        const int count = std::max(_part.segments, 1);
        for (int square = 0; square < count * count; ++square) {
            // The square's column and row: with 3 to a side, square 5 is column 2, row 1.
            const Vector2 low(square % count, square / count);
            std::vector<Vector2> uvs = {low, low + Vector2(0, 1), low + 1.0f, low + Vector2(1, 0)};
            std::vector<Vector3> corners;
            for (Vector2& uv : uvs) {
                uv /= count;
                corners.push_back(center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1));
            }
            // The grid's own uvs replace those from `Face` only if all four corners survived;
            // otherwise they would no longer pair up with the vertices.
            if (Face(std::move(corners)) == uvs.size()) {
                std::ranges::copy(uvs, _geometry.uvs.end() - std::ssize(uvs));
            }
        }
    }

    /// A flat, convex face: clockwise, or in either order if `out` says which side shows. Corners that fall
    /// together count as one. Returns the number of vertices added.
    std::size_t Face(std::vector<Vector3> corners, const Vector3& out = {}) {
        // Without `out` the product is 0, and the given order stands.
        const bool isReversed = glm::dot(AreaNormal(corners), out) < 0;
        if (isReversed) {
            std::ranges::reverse(corners);
        }
        for (Vector3& corner : corners) {
            // The bottom keeps its full width and the top shrinks to the taper: a taper of 0.5 in
            // x leaves 0.75 halfway up.
            const Vector2 width = Lerp(Vector2(1), _part.taper, InverseLerp(-_half.y, _half.y, corner.y));
            corner *= Vector3(width.x, 1, width.y);
        }
        // This must follow the taper, which can itself bring corners together, as at the tip of a
        // box tapered to 0. `std::unique` compares neighbours only, so the last corner is checked
        // against the first below.
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        if (corners.front() == corners.back()) {
            corners.pop_back();
        }
        const Vector3 normal = AreaNormal(corners);
        // Written as a negation so that a NaN normal is dropped as well.
        if (!(glm::length(normal) > 1e-10f)) {
            return 0;
        }
        const auto first = static_cast<std::uint32_t>(_geometry.vertices.size());
        for (std::uint32_t i = 0; i < corners.size(); ++i) {
            _geometry.vertices.push_back(corners[i]);
            _geometry.normals.push_back(glm::normalize(normal));
            // The texture is laid on from above, with the part's centre at 0.5, 0.5. The lower
            // limit avoids a division by zero where the size is 0.
            _geometry.uvs.push_back(
                Vector2(corners[i].x, corners[i].z) / glm::max(Vector2(_part.size.x, _part.size.z), 1e-6f) + 0.5f);
            if (i >= 2) {
                // A fan from the first corner, which needs a convex face: five corners give 0 1 2,
                // 0 2 3 and 0 3 4.
                _geometry.indices.insert(_geometry.indices.end(), {first, first + i - 1, first + i});
            }
        }
        return corners.size();
    }

    static Vector3 AreaNormal(const std::vector<Vector3>& corners) {
        Vector3 sum;
        for (std::size_t i = 2; i < corners.size(); ++i) {
            sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        }
        return sum;
    }

    /// Joins the vertices from `first` on that stand in one place, which blends their faces' normals.
    void WeldFrom(std::size_t first) {
        auto& [vertices, normals, uvs, colors, indices, sections] = _geometry;
        std::map<std::array<float, 3>, std::uint32_t> byPlace;
        std::vector<std::uint32_t> welded(vertices.size());
        // Kept vertices are packed towards `first` in place. `count` never passes `i`, so nothing
        // is overwritten before it is read.
        auto count = static_cast<std::uint32_t>(first);
        for (std::size_t i = first; i < vertices.size(); ++i) {
            // Vertices that round to the same ten-thousandth of a unit on all axes count as one
            // place.
            const Vector3 place = glm::round(vertices[i] * 1e4f);
            const auto [entry, isNew] = byPlace.try_emplace({place.x, place.y, place.z}, count);
            welded[i] = entry->second;
            if (isNew) {
                std::tie(vertices[count], normals[count], uvs[count]) = std::tie(vertices[i], normals[i], uvs[i]);
                ++count;
            } else {
                // The normals have unit length here, so each face weighs the same, whatever its
                // size. The uv of the first vertex found is the one that stays.
                normals[welded[i]] += normals[i];
            }
        }
        for (std::uint32_t& index : indices) {
            index = index >= first ? welded[index] : index;
        }
        vertices.resize(count);
        normals.resize(count);
        uvs.resize(count);
        std::ranges::transform(normals, normals.begin(), Normalized<3>);
    }

    // Held by reference, so the part must outlive the builder.
    const MeshPart& _part;
    Vector3 _half;
    int _sides;
    Geometry _geometry;
};

} // namespace

Geometry BuildShape(const MeshPart& part) {
    return ShapeBuilder(part).Build();
}

} // namespace fennick::inline engine
