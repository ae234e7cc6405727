#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/LimbJoint.h"
#include "engine/physics/RigidBody.h"
#include "sandbox/ragdolls/RagdollBodyParameters.h"

#include <vector>

namespace fennick::sandbox {

class RagdollHandler;

/// The physical side of one bone: its body, joint and collider, and the constraints its body had of its own.
class BonePhysics final : public Component {
public:
    static void Describe(TypeBuilder<BonePhysics>& type);

    /// Its handler among its parents; its body, joint and collider on its own object.
    void Reset();

    /// Nothing happens without parameters.
    void SetParameters(const RagdollBoneParameters* parameters);

    Handle<RagdollHandler> mainHandler;
    BoneType ragdollType = BoneType::Pelvis;
    Handle<RigidBody> attachedBody;
    Handle<LimbJoint> attachedJoint;
    Freeze constraints = Freeze::None;

private:
    void OnFirstFrame() override;

    Handle<Collider> _collider;
};

/// Marks a bone of a skeleton.
class Bone final : public Component {
public:
    static void Describe(TypeBuilder<Bone>& type);

    Handle<BonePhysics> Physics() const { return _physics; }

    /// The bone's physics on its own object or below it.
    void Reset();

private:
    Handle<BonePhysics> _physics;
};

/// Switches chosen bones of a skeleton between following the animation and falling, and gives them their physical
/// parameters. Bones without a body are passed over.
class RagdollHandler final : public Component {
public:
    static void Describe(TypeBuilder<RagdollHandler>& type);

    /// The bones of those types fall, the others follow the animation.
    void ActivateAny(const std::vector<BoneType>& elements);

    /// Every bone falls, but only those of these types may turn as their own constraints let them.
    void ActivateAnyRotate(const std::vector<BoneType>& elements);

    void ActivateAll();
    void DeactivateAll();

    /// Each bone takes the first entry of its type; a bone without one keeps what it has.
    void SetParameters(Asset<RagdollBodyParameters> parameters);

    Handle<RigidBody> mainBody;
    std::vector<Handle<Bone>> bones;

private:
    template <class Change>
    void ForEachBody(Change change);

    Asset<RagdollBodyParameters> _parameters;
};

} // namespace fennick::sandbox
