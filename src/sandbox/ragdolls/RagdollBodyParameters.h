#pragma once

#include "engine/data/DataAsset.h"
#include "engine/physics/LimbJoint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "sandbox/ragdolls/BoneType.h"

#include <vector>

namespace fennick::sandbox {

/// One way a joint may turn, with how softly it stops there.
struct LimitSettings {
    static void Describe(TypeBuilder<LimitSettings>& type);

    JointLimit Get() const { return {limit, bounciness, contactDistance}; }

    float limit = 0;
    float bounciness = 0;
    float contactDistance = 0;
};

/// How one kind of bone weighs, drags, grips and bends.
struct RagdollBoneParameters {
    static void Describe(TypeBuilder<RagdollBoneParameters>& type);

    BoneType type = BoneType::Pelvis;
    float mass = 3.125f;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    Asset<PhysicsMaterial> physicsMaterial;
    LimitSettings lowTwist;
    LimitSettings highTwist;
    LimitSettings swing1;
    LimitSettings swing2;
};

/// The physical make-up of a ragdoll, bone type by bone type. A new one has an entry for every type but the feet.
class RagdollBodyParameters final : public DataAsset {
public:
    static void Describe(TypeBuilder<RagdollBodyParameters>& type);

    RagdollBodyParameters();

    /// The first entry of that type, if any.
    const RagdollBoneParameters* Find(BoneType type) const;

    std::vector<RagdollBoneParameters> data;
};

} // namespace fennick::sandbox
