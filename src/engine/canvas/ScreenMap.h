#pragma once

#include "engine/math/Shapes.h"

#include <optional>

namespace fennick::inline engine {

class SceneObject;

/// How the plane of one interface object lies on the screen. Drawing and hit-testing both go through it.
class ScreenMap {
public:
    /// `worldToScreen` gives pixels once divided by w.
    ScreenMap(const Matrix4& worldToScreen, const SceneObject& object);

    /// Empty when the object is on no canvas, or its canvas has no camera.
    static std::optional<ScreenMap> Of(const SceneObject& object);

    /// The same, followed by a warp of the screen.
    ScreenMap Warped(const glm::mat3& warp) const;

    /// Pixels times w, and w.
    Vector3 Project(const Vector2& local) const { return _matrix * Vector3(local, 1); }

    // Each is empty for what lies behind the camera; `ToLocal` also for an object scaled to nothing.
    std::optional<Vector2> ToScreen(const Vector2& local) const;
    std::optional<Vector2> ToLocal(const Vector2& screen) const;
    std::optional<Rect> BoundsOf(const Rect& area) const;

    /// At the object's origin, along the axis that has more.
    float PixelsPerUnit() const;

private:
    glm::mat3 _matrix;
};

} // namespace fennick::inline engine
