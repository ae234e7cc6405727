#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace fennick::game {

/// Something that breaks: it hides its intact model and lets its pieces fall, each of which stops colliding a
/// while later, sinks through the ground and goes.
class PhysicsDemolition : public Component {
public:
    static void Describe(TypeBuilder<PhysicsDemolition>& type);

    /// With `_directlyParts`, every direct child of the pieces' parent falls as well, listed or not. A piece that
    /// has fallen already is left alone.
    void ActivatePhysics(bool _directlyParts);

    /// Makes every collider under the pieces' parent a kinematic piece that explosions can throw.
    void Setup();

    const std::vector<Handle<RigidBody>>& Parts() const { return _partsOfObjects; }

private:
    void OnCreate() override;
    void OnDestroy() override { StopRoutines(); }

    void StartPieceRoutine(Handle<RigidBody> piece);
    Routine PieceRoutine(Handle<RigidBody> piece, float disableTime, float destroyTime);

    Handle<SceneObject> _originalObject;
    Handle<Transform> _partsContent;
    std::vector<Handle<RigidBody>> _partsOfObjects;
    std::vector<Handle<Collider>> _colliderForDeactivate;
    bool _activeOnAwake = false;
};

} // namespace fennick::game
