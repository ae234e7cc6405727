/*
 * Holds the physical settings of bones as a plain list that is searched by bone type. The
 * constructor seeds the list, and `RagdollHandler` looks up each bone's entry with `Find` and
 * hands it on.
 */
#include "sandbox/ragdolls/RagdollBodyParameters.h"

#include "engine/data/References.h"

#include <algorithm>

namespace fennick::sandbox {

void LimitSettings::Describe(TypeBuilder<LimitSettings>& type) {
    type.Field("limit", &LimitSettings::limit)
        .Field("bounciness", &LimitSettings::bounciness)
        .Field("contactDistance", &LimitSettings::contactDistance);
}

void RagdollBoneParameters::Describe(TypeBuilder<RagdollBoneParameters>& type) {
    type.Field("type", &RagdollBoneParameters::type)
        .Field("mass", &RagdollBoneParameters::mass)
        .Field("drag", &RagdollBoneParameters::drag)
        .Field("angularDrag", &RagdollBoneParameters::angularDrag)
        .Field("useGravity", &RagdollBoneParameters::useGravity)
        .Field("physicsMaterial", &RagdollBoneParameters::physicsMaterial)
        .Field("lowTwist", &RagdollBoneParameters::lowTwist)
        .Field("highTwist", &RagdollBoneParameters::highTwist)
        .Field("swing1", &RagdollBoneParameters::swing1)
        .Field("swing2", &RagdollBoneParameters::swing2);
}

void RagdollBodyParameters::Describe(TypeBuilder<RagdollBodyParameters>& type) {
    type.Field("data", &RagdollBodyParameters::data);
}

// Each entry is given only its type and takes the rest from the member defaults, so the 11 bones
// of a new asset weigh 3.125 each, 34.375 together.
RagdollBodyParameters::RagdollBodyParameters() {
    for (const BoneType bone : {BoneType::Pelvis, BoneType::LeftHips, BoneType::LeftKnee, BoneType::RightHips,
                                BoneType::RightKnee, BoneType::LeftArm, BoneType::LeftElbow, BoneType::RightArm,
                                BoneType::RightElbow, BoneType::MiddleSpine, BoneType::Head}) {
        data.push_back({.type = bone});
    }
}

// The search runs from the front, so a later entry of the same type has no effect here. The
// pointer leads into `data`: adding or removing entries may leave it dangling, so use it at once
// and do not keep it.
const RagdollBoneParameters* RagdollBodyParameters::Find(BoneType type) const {
    const auto found = std::ranges::find(data, type, &RagdollBoneParameters::type);
    return found == data.end() ? nullptr : &*found;
}

} // namespace fennick::sandbox
