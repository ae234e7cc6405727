#pragma once

#include "engine/core/Static.h"
#include "engine/data/WiredEvent.h"
#include "engine/physics/RigidBody.h"
#include "sandbox/trajectory/PhysicReact.h"

namespace fennick::sandbox {

/// A body of the scene that a physics pre-simulation puts back where it found it. While the simulation runs, the
/// behaviours it names are switched off and its reactors ignore contacts.
class PhysicCalculatedBody final : public Component {
public:
    struct BodyData {
        Vector3 position;
        Quaternion rotation;
        Vector3 velocity;
        Vector3 angularVelocity;
    };

    struct SavedBody {
        Handle<PhysicCalculatedBody> body;
        BodyData data;
    };

    static void Describe(TypeBuilder<PhysicCalculatedBody>& type);

    /// Every enabled one, in the order they were enabled.
    static std::vector<SavedBody>& SavedBodies() { return *savedBodies; }

    static void StartSimulation();
    static void EndSimulation();

    WiredEvent<>& OnEndSimulate() { return _onEndSimulate; }
    const Handle<RigidBody>& Rb() const { return _rb; }
    bool IsSimulate() const { return _isSimulate; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    WiredEvent<> _onEndSimulate;
    std::vector<Handle<Component>> _disableBySimulation;
    std::vector<Handle<PhysicReact>> _reactors;
    Handle<RigidBody> _rb;
    bool _isSimulate = false;

    static inline Static<std::vector<SavedBody>> savedBodies;
};

} // namespace fennick::sandbox
