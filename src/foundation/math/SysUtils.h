#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Transform.h"

namespace fennick::foundation {

/// Lengths scaled to the screen, and angles over the full turn. None of its functions needs the instance.
class SysUtils final : public Component {
public:
    /// The screen that lengths are given for, in pixels.
    static constexpr float targetWidth = 1080;
    static constexpr float targetHeight = 1920;

    /// The last one created, until any of them is destroyed.
    static Handle<SysUtils> Instance() { return *_instance; }

    static float GetFloatValueProportionatelyTargetScreenWidth(float _curVal);
    static float GetFloatValueProportionatelyTargetScreenHeight(float _curVal);

    /// From the transform's forward direction to the point, 0 up to 360, growing towards its right.
    static float CalculateAngleBetweenTransformAndPosition(const Transform& fromTrans, const Vector3& toPos);

    /// The Euler angles that turn up into the direction from one point to the other.
    static Vector3 CalculateAngleAllAxisBetweenVectors(const Vector3& from, const Vector3& to);
    static float CalculateAngleBetweenVectorsZ(const Vector3& from, const Vector3& to);

    /// From `p1` to `p2` anticlockwise about `o`, 0 up to 360.
    static float Angle360(const Vector2& p1, const Vector2& p2, const Vector2& o = {});

private:
    void OnCreate() override { *_instance = this; }
    void OnDestroy() override { *_instance = nullptr; }

    static inline Static<Handle<SysUtils>> _instance;
};

} // namespace fennick::foundation
