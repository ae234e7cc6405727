/*
 * Reduces an object's transform and the canvas projection to one 3 by 3 matrix, which takes a
 * point of the object's plane to pixels times w, and w. Dividing by w gives the pixel; the inverse
 * matrix leads back.
 */
#include "engine/canvas/ScreenMap.h"

#include "engine/canvas/Anchors.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

std::optional<Vector2> Divide(const Vector3& point) {
    // Points behind the camera, or almost level with it, have no pixel. Otherwise (200, 100, 2)
    // gives (100, 50).
    return point.z > 1e-6f ? std::optional(Vector2(point) / point.z) : std::nullopt;
}

} // namespace

ScreenMap::ScreenMap(const Matrix4& worldToScreen, const SceneObject& object) {
    const Matrix4 full = worldToScreen * object.GetTransform().LocalToWorld();
    // Points of the plane have z = 0, so the z column adds nothing, and the depth row is not
    // needed for a pixel.
    const auto column = [&](int i) { return Vector3(full[i].x, full[i].y, full[i].w); };
    _matrix = {column(0), column(1), column(3)};
}

std::optional<ScreenMap> ScreenMap::Of(const SceneObject& object) {
    const Handle<Canvas> canvas = Canvas::FindRoot(object);
    const auto worldToScreen = canvas ? canvas->WorldToScreen() : std::nullopt;
    return worldToScreen ? std::optional(ScreenMap(*worldToScreen, object)) : std::nullopt;
}

ScreenMap ScreenMap::Warped(const glm::mat3& warp) const {
    ScreenMap warped = *this;
    // Multiplied from the left, the warp acts after the projection.
    warped._matrix = warp * _matrix;
    return warped;
}

std::optional<Vector2> ScreenMap::ToScreen(const Vector2& local) const {
    return Divide(Project(local));
}

std::optional<Vector2> ScreenMap::ToLocal(const Vector2& screen) const {
    // A determinant of 0 means the plane has collapsed to a line or a point, and there is no
    // inverse.
    return glm::determinant(_matrix) != 0 ? Divide(glm::inverse(_matrix) * Vector3(screen, 1)) : std::nullopt;
}

std::optional<Rect> ScreenMap::BoundsOf(const Rect& area) const {
    Rect bounds = {Vector2(Infinity), Vector2(-Infinity)};
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const auto point = ToScreen(PointIn(area, corner));
        if (!point) {
            // One corner without a pixel leaves the whole area without bounds.
            return {};
        }
        bounds = {glm::min(bounds.min, *point), glm::max(bounds.max, *point)};
    }
    return bounds;
}

float ScreenMap::PixelsPerUnit() const {
    const auto origin = ToScreen({});
    if (!origin) {
        return 0;
    }
    // This is the slope of the divided position at the origin, times w: moving along an axis
    // changes w too. With an axis of (200, 0, 0) and w = 2, a unit covers 100 pixels.
    const auto stretch = [&](const Vector3& axis) { return glm::length(Vector2(axis) - *origin * axis.z); };
    return std::max(stretch(_matrix[0]), stretch(_matrix[1])) / _matrix[2].z;
}

} // namespace fennick::inline engine
