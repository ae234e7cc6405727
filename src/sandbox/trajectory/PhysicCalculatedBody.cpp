/*
 * Keeps the shared list of enabled bodies and switches them all into and out of a pre-simulation.
 * Enabling adds a body to the list and disabling removes it, while the start and end calls walk a
 * copy of the handles. The saved positions and velocities in the list are filled in by
 * PhysicCalculation.
 */
#include "sandbox/trajectory/PhysicCalculatedBody.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {
namespace {

/// The bodies as they stand now, so that a callback may enable or disable some on the way.
std::vector<Handle<PhysicCalculatedBody>> Registered() {
    std::vector<Handle<PhysicCalculatedBody>> bodies;
    for (const PhysicCalculatedBody::SavedBody& saved : PhysicCalculatedBody::SavedBodies()) {
        bodies.push_back(saved.body);
    }
    return bodies;
}

} // namespace

void PhysicCalculatedBody::Describe(TypeBuilder<PhysicCalculatedBody>& type) {
    type.Field("OnEndSimulate", &PhysicCalculatedBody::_onEndSimulate)
        .Field("_disableBySimulation", &PhysicCalculatedBody::_disableBySimulation)
        .Field("_reactors", &PhysicCalculatedBody::_reactors);
}

void PhysicCalculatedBody::StartSimulation() {
    for (const Handle<PhysicCalculatedBody>& body : Registered()) {
        // The handle may have become empty since the copy was taken, for instance when an earlier
        // body's callback destroyed this one.
        if (!body) {
            continue;
        }
        body->_isSimulate = true;
        for (const Handle<Component>& behaviour : body->_disableBySimulation) {
            if (behaviour) {
                behaviour->SetEnabled(false);
            }
        }
        for (const Handle<PhysicReact>& reactor : body->_reactors) {
            if (reactor) {
                // Set directly, so contacts are ignored from the very first simulated step. Ending
                // goes through SetIsSimulationEnabled instead, which holds the flag until the end
                // of the frame.
                reactor->isSimulationEnabled = true;
            }
        }
    }
}

void PhysicCalculatedBody::EndSimulation() {
    for (const Handle<PhysicCalculatedBody>& body : Registered()) {
        if (!body) {
            continue;
        }
        body->_isSimulate = false;
        for (const Handle<Component>& behaviour : body->_disableBySimulation) {
            if (behaviour) {
                behaviour->SetEnabled(true);
            }
        }
        for (const Handle<PhysicReact>& reactor : body->_reactors) {
            if (reactor) {
                reactor->SetIsSimulationEnabled(false);
            }
        }
        // Raised after this body's own state is reset, but bodies later in the list still count as
        // simulating at this point.
        body->_onEndSimulate.Invoke();
    }
}

void PhysicCalculatedBody::OnCreate() {
    _rb = Owner().Find<RigidBody>();
}

void PhysicCalculatedBody::OnEnable() {
    // The data stays at its defaults until a simulation saves the body's state.
    savedBodies->push_back({this, {}});
}

void PhysicCalculatedBody::OnDisable() {
    std::erase_if(*savedBodies, [this](const SavedBody& saved) { return saved.body.Get() == this; });
}

} // namespace fennick::sandbox
