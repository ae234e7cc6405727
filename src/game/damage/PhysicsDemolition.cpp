/*
 * Swaps an intact object for loose pieces and clears the pieces away on timers. Setup fills the
 * list of pieces and makes their bodies kinematic; ActivatePhysics later releases them and starts
 * a routine for each one that is active. The kinematic flag is the shared state between the two:
 * it marks a piece that has not been released yet.
 */
#include "game/damage/PhysicsDemolition.h"

#include "engine/data/References.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/damage/BuildingsConfig.h"
#include "game/damage/ExplosiveBounceAffector.h"

namespace fennick::game {

void PhysicsDemolition::Describe(TypeBuilder<PhysicsDemolition>& type) {
    type.Field("_originalObject", &PhysicsDemolition::_originalObject)
        .Field("_partsContent", &PhysicsDemolition::_partsContent)
        .Field("_partsOfObjects", &PhysicsDemolition::_partsOfObjects)
        .Field("_colliderForDeactivate", &PhysicsDemolition::_colliderForDeactivate)
        .Field("_activeOnAwake", &PhysicsDemolition::_activeOnAwake)
        .Operation("ActivatePhysics", [](PhysicsDemolition& demolition) { demolition.ActivatePhysics(false); })
        .Operation("Setup", &PhysicsDemolition::Setup);
}

void PhysicsDemolition::OnCreate() {
    if (_activeOnAwake) {
        ActivatePhysics(false);
    }
}

void PhysicsDemolition::ActivatePhysics(bool _directlyParts) {
    if (_originalObject) {
        _originalObject->SetActive(false);
    }
    if (_partsContent) {
        // The parent must be active before the pieces are handled below, because a listed piece
        // gets its routine only if it is active in the hierarchy.
        _partsContent->Owner().SetActive(true);
        if (_directlyParts) {
            for (const Handle<SceneObject>& child : _partsContent->Owner().Children()) {
                StartPieceRoutine(child->Find<RigidBody>());
            }
        }
    }
    for (const Handle<RigidBody>& piece : _partsOfObjects) {
        // A piece that is no longer kinematic was released before, so a repeated call neither
        // touches it nor starts a second timer for it from this loop.
        if (!piece || !piece->IsKinematic()) {
            continue;
        }
        piece->SetKinematic(false);
        if (Owner().IsActiveInHierarchy() && piece->Owner().IsActiveInHierarchy()) {
            StartPieceRoutine(piece);
        }
    }
    for (const Handle<Collider>& collider : _colliderForDeactivate) {
        if (collider) {
            collider->SetEnabled(false);
        }
    }
}

void PhysicsDemolition::StartPieceRoutine(Handle<RigidBody> piece) {
    if (!Owner().IsActiveInHierarchy()) {
        return;
    }
    const BuildingsConfig& config = *BuildingsConfig::Instance();
    const Vector2 range = config.disableTimeRandRange;
    StartRoutine(PieceRoutine(piece, Random::Get().Range(range.x, range.y), config.fullDestroyTime));
}

Routine PhysicsDemolition::PieceRoutine(Handle<RigidBody> piece, float disableTime, float destroyTime) {
    co_await Seconds(disableTime);
    // The piece can disappear during either wait, so its handle is tested again after each one.
    if (piece) {
        piece->SetGravity(true);
        piece->SetCollides(false);
    }
    // Counted from the end of the first wait: with a drawn 3 seconds and a destroyTime of 2, the
    // piece goes after 5.
    co_await Seconds(destroyTime);
    if (piece) {
        Destroy(piece->Owner());
    }
}

void PhysicsDemolition::Setup() {
    _partsOfObjects.clear();
    if (!_partsContent) {
        return;
    }
    std::vector<SceneObject*> pieces;
    _partsContent->Owner().ForEach(Search::All, [&](SceneObject& object) {
        if (object.Find<Collider>() && std::ranges::find(pieces, &object) == pieces.end()) {
            pieces.push_back(&object);
        }
    });
    for (SceneObject* piece : pieces) {
        Handle<RigidBody> body = piece->Find<RigidBody>();
        if (!body) {
            body = &piece->Add<RigidBody>([](RigidBody& added) { added.SetKinematic(true); });
        }
        // Bodies that were there already are made kinematic too, since ActivatePhysics would skip
        // them otherwise.
        body->SetKinematic(true);
        _partsOfObjects.push_back(body);
        if (!piece->Find<ExplosiveBounceAffector>()) {
            piece->Add<ExplosiveBounceAffector>();
        }
    }
}

} // namespace fennick::game
