/*
 * Switches a skeleton's bodies between kinematic and dynamic, bone by bone, and loads physical
 * parameters into them. `RagdollHandler` walks its `bones` through `ForEachBody`, which goes from
 * a `Bone` to its `BonePhysics` and on to the attached body. Each `BonePhysics` records its body's
 * constraints on the first frame, and the handler puts them back from that record.
 */
#include "sandbox/ragdolls/RagdollHandler.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace fennick::sandbox {
namespace {

bool Contains(const std::vector<BoneType>& elements, BoneType type) {
    return std::ranges::find(elements, type) != elements.end();
}

} // namespace

void BonePhysics::Describe(TypeBuilder<BonePhysics>& type) {
    type.Field("mainHandler", &BonePhysics::mainHandler)
        .Field("ragdollType", &BonePhysics::ragdollType)
        .Field("attachedBody", &BonePhysics::attachedBody)
        .Field("attachedJoint", &BonePhysics::attachedJoint)
        .Field("_collider", &BonePhysics::_collider)
        .Field("constraints", &BonePhysics::constraints)
        .Operation("Reset", &BonePhysics::Reset);
}

void BonePhysics::Reset() {
    mainHandler = Owner().FindInParents<RagdollHandler>();
    attachedBody = Owner().Find<RigidBody>();
    attachedJoint = Owner().Find<LimbJoint>();
    _collider = Owner().Find<Collider>();
}

void BonePhysics::OnFirstFrame() {
    // The record has to be taken before `ActivateAnyRotate` freezes a bone; taken afterwards, it
    // would hold `Freeze::Rotation` as if that were the bone's own constraint.
    if (attachedBody) {
        constraints = attachedBody->Frozen();
    }
}

// Body, collider and joint are tested one by one, so a bone that lacks one of them still takes the
// settings of the others.
void BonePhysics::SetParameters(const RagdollBoneParameters* parameters) {
    if (!parameters) {
        return;
    }
    if (attachedBody) {
        attachedBody->SetMass(parameters->mass);
        attachedBody->SetDrag(parameters->drag);
        attachedBody->SetAngularDrag(parameters->angularDrag);
        attachedBody->SetGravity(parameters->useGravity);
    }
    if (_collider) {
        _collider->SetMaterial(parameters->physicsMaterial);
    }
    if (attachedJoint) {
        // Starts from the joint's present limits, so that anything else in `JointLimits` is kept
        // and just the two swings and two twists are replaced.
        JointLimits limits = attachedJoint->Limits();
        limits.swing1 = parameters->swing1.Get();
        limits.swing2 = parameters->swing2.Get();
        limits.lowTwist = parameters->lowTwist.Get();
        limits.highTwist = parameters->highTwist.Get();
        attachedJoint->SetLimits(limits);
    }
}

void Bone::Describe(TypeBuilder<Bone>& type) {
    type.Field("Physics", &Bone::_physics).Operation("Reset", &Bone::Reset);
}

void Bone::Reset() {
    _physics = Owner().FindInChildren<BonePhysics>(Search::All);
}

void RagdollHandler::Describe(TypeBuilder<RagdollHandler>& type) {
    type.Field("mainBody", &RagdollHandler::mainBody)
        .Field("bones", &RagdollHandler::bones)
        .Field("_parameters", &RagdollHandler::_parameters)
        .Operation("ActivateAny", &RagdollHandler::ActivateAny)
        .Operation("ActivateAnyRotate", &RagdollHandler::ActivateAnyRotate)
        .Operation("ActivateAll", &RagdollHandler::ActivateAll)
        .Operation("DeactivateAll", &RagdollHandler::DeactivateAll)
        .Operation("SetParameters", &RagdollHandler::SetParameters);
}

// Hands `change` the bone's physics and its body as references, both already checked. A bone is
// skipped if its own handle, its physics or the attached body is empty.
template <class Change>
void RagdollHandler::ForEachBody(Change change) {
    for (const Handle<Bone>& bone : bones) {
        const Handle<BonePhysics> physics = bone ? bone->Physics() : Handle<BonePhysics>();
        if (physics && physics->attachedBody) {
            change(*physics, *physics->attachedBody);
        }
    }
}

void RagdollHandler::ActivateAny(const std::vector<BoneType>& elements) {
    // Only the kinematic flag changes here. A rotation freeze left by `ActivateAnyRotate` stays in
    // force until `ActivateAll` or `DeactivateAll` puts the recorded constraints back.
    ForEachBody([&](const BonePhysics& physics, RigidBody& body) {
        body.SetKinematic(!Contains(elements, physics.ragdollType));
    });
}

void RagdollHandler::ActivateAnyRotate(const std::vector<BoneType>& elements) {
    ForEachBody([&](const BonePhysics& physics, RigidBody& body) {
        body.SetKinematic(false);
        // For a bone that is not listed, `Freeze::Rotation` takes the place of the recorded
        // constraints rather than joining them.
        body.SetFrozen(Contains(elements, physics.ragdollType) ? physics.constraints : Freeze::Rotation);
    });
}

void RagdollHandler::ActivateAll() {
    ForEachBody([](const BonePhysics& physics, RigidBody& body) {
        body.SetKinematic(false);
        body.SetFrozen(physics.constraints);
    });
}

void RagdollHandler::DeactivateAll() {
    ForEachBody([](const BonePhysics& physics, RigidBody& body) {
        body.SetKinematic(true);
        // Restored here too, so that a rotation freeze does not outlast the switching off.
        body.SetFrozen(physics.constraints);
    });
}

void RagdollHandler::SetParameters(Asset<RagdollBodyParameters> parameters) {
    // Stored even when empty: that clears `_parameters`, while the bones keep the values they last
    // took.
    _parameters = parameters;
    if (!_parameters) {
        return;
    }
    ForEachBody(
        [this](BonePhysics& physics, RigidBody&) { physics.SetParameters(_parameters->Find(physics.ragdollType)); });
}

} // namespace fennick::sandbox
