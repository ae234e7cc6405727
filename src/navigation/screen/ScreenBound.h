#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Static.h"

#include <optional>

namespace fennick::navigation {

/// Where the corners of the screen fall on the ground plane y = 0, worked out anew each frame, so that code can ask
/// whether a point is on screen as seen from above. The one made last answers for the scene.
class ScreenBound final : public Component {
public:
    /// Whose depth the screen points are given at. It does not move the ground points, which lie on the camera's
    /// rays through the screen points whatever the depth.
    enum class ZOffsetMode { MinusPos = 0, Pos = 1, Value = 2 };

    /// The ground points under the screen's corners. The upper ones are at a share of the screen's height, and the
    /// unscaled ones at its top.
    struct Bound {
        Vector3 LeftDownBound;
        Vector3 RightDownBound;
        Vector3 LeftUpBound;
        Vector3 RightUpBound;
        Vector3 LeftUpBoundUnscaled;
        Vector3 RightUpBoundUnscaled;
    };

    static void Describe(TypeBuilder<ScreenBound>& type);

    /// Works it out when none is kept yet. Throws without a `ScreenBound` in the scene.
    static const Bound& GetBound();

    /// Throws without a `ScreenBound` in the scene.
    static void RecalculateBound();

    /// Whether the point's x and z lie within the bound's x and z; the edges are inside.
    static bool IsContainTopDown(const Vector3& pos);

    float GetCameraZOffset(const Camera& cam) const;

private:
    void OnCreate() override;
    void OnUpdate() override { RecalculateBound(); }
    void OnDebugDraw(DebugDraw& draw) override;

    static Vector3 ScreenToWorld(const Vector2& screenPos, const Camera& cam);

    /// The main camera's when none is given.
    Handle<Camera> _mainCamera;
    /// The share of the screen's height that the upper corners stand at.
    float _offset = 0.85f;
    ZOffsetMode _cameraZOffsetMode = ZOffsetMode::MinusPos;
    float _cameraZOffsetValue = 0;
    std::optional<Bound> _bound;

    static inline Static<Handle<ScreenBound>> _instance;
};

} // namespace fennick::navigation
