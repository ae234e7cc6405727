/*
 * Keeps lines, boxes and spheres while it is shown, and turns them into quads and meshes for the
 * frame. The public calls reduce each shape to a kind and two points, which Add stores with an end
 * time. Refresh drops old marks before components add new ones, and Draw only reads the list. Draw
 * needs a builder that has begun with a camera, since depths and pixel sizes come from its view.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Time.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace fennick::inline engine {
namespace {

constexpr float LinePixels = 2;

// A flat quad turned towards the camera. Each corner lies one pixel (2 / 2) to the side, measured
// at its own end, so the line stays two pixels wide even where one end is much farther off.
void DrawLine(DrawListBuilder& builder, const Vector3& from, const Vector3& to, const Color& color) {
    const auto corner = [&](const Vector3& point, float sign) {
        const Vector3 side = Normalized(glm::cross(to - from, builder.SightLine(point)));
        return DrawVertex{.position = point + side * (sign * LinePixels / 2 * builder.PixelSizeAt(point)),
                          .color = Pack(color)};
    };
    builder.AddQuad({corner(from, -1), corner(from, 1), corner(to, 1), corner(to, -1)}, Material::PlainBlended());
}

void DrawWireBox(DrawListBuilder& builder, const DebugDraw::Mark& box) {
    const auto corner = [&](int bits) { return glm::mix(box.from, box.to, glm::bvec3(bits & 1, bits & 2, bits & 4)); };
    // The bits of a corner choose between the two points in x, y and z. An edge is drawn only from
    // the end whose bit is clear, so each of the 12 comes once: corner 5 draws just the edge to 7.
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            if (!(bits & axis)) {
                DrawLine(builder, corner(bits), corner(bits | axis), box.color);
            }
        }
    }
}

void DrawSolid(DrawListBuilder& builder, const DebugDraw::Mark& solid, PartShape shape) {
    const Mesh& mesh = Mesh::Primitive(shape);
    builder.AddMesh(mesh, mesh.GetGeometry().sections.front(), Material::Plain(),
                    Compose((solid.from + solid.to) / 2.0f, {}, solid.to - solid.from), solid.color);
}

} // namespace

void DebugDraw::SetShown(bool isShown) {
    _isShown = isShown;
    if (!isShown) {
        _marks.clear();
        // Refresh counts this far into the list, so the count must not outlast the marks.
        _drawnCount = 0;
    }
}

void DebugDraw::Select(Handle<SceneObject> object) {
    _selected = object;
}

void DebugDraw::Line(const Vector3& from, const Vector3& to, const Color& color, float seconds) {
    Add(Kind::Line, from, to, color, seconds);
}

void DebugDraw::Ray(const Vector3& origin, const Vector3& direction, const Color& color, float seconds) {
    Add(Kind::Line, origin, origin + direction, color, seconds);
}

void DebugDraw::WireBox(const Vector3& center, const Vector3& size, const Color& color, float seconds) {
    Add(Kind::WireBox, center - size / 2.0f, center + size / 2.0f, color, seconds);
}

void DebugDraw::Box(const Vector3& center, const Vector3& size, const Color& color, float seconds) {
    Add(Kind::Box, center - size / 2.0f, center + size / 2.0f, color, seconds);
}

void DebugDraw::Sphere(const Vector3& center, float radius, const Color& color, float seconds) {
    Add(Kind::Sphere, center - radius, center + radius, color, seconds);
}

void DebugDraw::Add(Kind kind, const Vector3& from, const Vector3& to, const Color& color, float seconds) {
    if (_isShown) {
        // With 0 seconds the end time is now, so the mark goes at the first Refresh after it was
        // drawn.
        _marks.push_back({kind, from, to, color, Time::Get().Now() + seconds});
    }
}

void DebugDraw::Refresh() {
    if (!_isShown) {
        return;
    }
    // Only marks counted by the last Refresh may expire. With 5 counted and 3 added since, those 3
    // stay even if their time is up, as they have yet to be drawn.
    const auto drawnEnd = _marks.begin() + static_cast<std::ptrdiff_t>(_drawnCount);
    const auto hasExpired = [now = Time::Get().Now()](const Mark& mark) { return HasReached(now, mark.endTime); };
    _marks.erase(std::remove_if(_marks.begin(), drawnEnd, hasExpired), drawnEnd);

    // Gathered first, so that no component runs, and perhaps changes the world, in the middle of
    // ForEach.
    std::vector<Handle<SceneObject>> objects;
    World::Get().ForEach(Search::Active, [&](SceneObject& object) { objects.emplace_back(object); });
    for (const Handle<SceneObject>& object : objects) {
        object->Send(&Component::OnDebugDraw, *this);
        if (_selected && object->IsWithin(*_selected)) {
            object->Send(&Component::OnDebugDrawSelected, *this);
        }
    }
    _drawnCount = _marks.size();
}

void DebugDraw::Draw(DrawListBuilder& builder) const {
    // Without this, the flags left by the last renderer would decide whether the marks show.
    builder.BeginLoose();
    for (const Mark& mark : _marks) {
        if (mark.kind == Kind::Line) {
            DrawLine(builder, mark.from, mark.to, mark.color);
        } else if (mark.kind == Kind::WireBox) {
            DrawWireBox(builder, mark);
        } else {
            DrawSolid(builder, mark, mark.kind == Kind::Box ? PartShape::Box : PartShape::Sphere);
        }
    }
}

} // namespace fennick::inline engine
