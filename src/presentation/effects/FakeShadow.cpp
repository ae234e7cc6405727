/*
 * Puts the object at its parent's position plus a shared height offset in each late update, then
 * levels the angles it does not keep and scales it by a curve. Offset and curve come from the one
 * `FakeShadowConfig`, so a change there reaches all shadows. An object without a parent is left as
 * it is.
 */
#include "presentation/effects/FakeShadow.h"

#include "engine/data/TypeBuilder.h"
#include "engine/math/Rotations.h"
#include "engine/scene/SceneObject.h"

namespace fennick::presentation {

void FakeShadowConfig::Describe(TypeBuilder<FakeShadowConfig>& type) {
    type.Namespace("Misc.Effects")
        .Field("_yOffset", &FakeShadowConfig::_yOffset)
        .Field("_scaleByDistance", &FakeShadowConfig::_scaleByDistance);
}

void FakeShadow::Describe(TypeBuilder<FakeShadow>& type) {
    type.Namespace("Misc.FakeShadow").Field("RotationAxis", &FakeShadow::RotationAxis);
}

void FakeShadow::OnCreate() {
    _initialScale = GetTransform().LocalScale();
}

void FakeShadow::OnLateUpdate() {
    const Handle<SceneObject> parent = Owner().Parent();
    if (!parent) {
        return;
    }
    const FakeShadowConfig& config = *FakeShadowConfig::Instance();
    Transform& transform = GetTransform();
    const Vector3 ground = parent->GetTransform().Position();
    transform.SetPosition(ground + Vector3(0, config.YOffset(), 0));

    // `None` levels the shadow in the world, however its parent is turned, while the other modes
    // zero angles relative to the parent.
    if (RotationAxis == RotationMode::None) {
        transform.SetRotation(Quaternion(1, 0, 0, 0));
    } else {
        const auto keeps = [&](RotationMode axis) {
            // The modes are bit flags: X and Y together are 6, and 6 & 8 is 0, so the z angle is
            // dropped.
            return (static_cast<int>(RotationAxis) & static_cast<int>(axis)) != 0;
        };
        const Vector3 angles = ToEuler(transform.LocalRotation());
        transform.SetLocalRotation(
            FromEuler({keeps(RotationMode::X) ? angles.x : 0, keeps(RotationMode::Y) ? angles.y : 0,
                       keeps(RotationMode::Z) ? angles.z : 0}));
    }
    // A curve without keys says nothing about size; read as 0, it would make every shadow vanish.
    if (!config.ScaleByDistance().Keys().empty()) {
        // The scale from `OnCreate` is the base, since multiplying the current one would compound
        // each frame. With an offset of 0.1, a parent at height 2.1 reads the curve at 2, and so
        // does one at -1.9.
        transform.SetLocalScale(_initialScale *
                                config.ScaleByDistance().Evaluate(std::abs(ground.y - config.YOffset())));
    }
}

} // namespace fennick::presentation
