#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::presentation {

/// How fake shadows sit and how they shrink with height.
class FakeShadowConfig final : public persistence::ObjectConfig<FakeShadowConfig> {
public:
    static void Describe(TypeBuilder<FakeShadowConfig>& type);

    /// Over the parent's position.
    float YOffset() const { return _yOffset; }

    /// A multiplier of the shadow's scale, over its parent's height above the offset.
    const Curve& ScaleByDistance() const { return _scaleByDistance; }

private:
    float _yOffset = 0.1f;
    Curve _scaleByDistance = Curve::Constant(1);
};

/// A blob under its parent that keeps to its parent's ground point and shrinks as the parent rises.
class FakeShadow final : public Component {
public:
    /// The axes of its own turn that it keeps; the others are levelled.
    enum class RotationMode { None = 0, X = 2, Y = 4, Z = 8, All = 14 };

    static void Describe(TypeBuilder<FakeShadow>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    RotationMode RotationAxis = RotationMode::None;
    Vector3 _initialScale{1};
};

} // namespace fennick::presentation
