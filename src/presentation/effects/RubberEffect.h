#pragma once

#include "engine/math/Rotations.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"

namespace fennick::presentation {

/// Lets the bone it is on lag behind its animation and catch up, within limits, so that it jiggles.
class RubberEffect final : public Component {
public:
    static void Describe(TypeBuilder<RubberEffect>& type);

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    float bounceFactor = 20;
    float wobbleFactor = 10;
    /// Units.
    float maxTranslation = 0.05f;
    float maxRotationDegrees = 5;

    Vector3 oldBoneWorldPosition{0};
    Quaternion oldBoneWorldRotation{1, 0, 0, 0};
    Vector3 animatedBoneWorldPosition{0};
    Quaternion animatedBoneWorldRotation{1, 0, 0, 0};
    Quaternion goalRotation{1, 0, 0, 0};
    Vector3 goalPosition{0};
};

} // namespace fennick::presentation
