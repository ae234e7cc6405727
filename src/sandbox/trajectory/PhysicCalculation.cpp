/*
 * Predicts a throw by stepping the real physics scene ahead with a temporary copy of the template.
 * It saves the registered bodies, launches the copy, records one point per step along with the
 * contacts, then restores the bodies and discards the copy. The steps run inside one call, with
 * automatic physics switched off meanwhile.
 */
#include "sandbox/trajectory/PhysicCalculation.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "sandbox/trajectory/PhysicCalculatedBody.h"

namespace fennick::sandbox {
namespace {

/// Rides on the simulated copy and notes where it first meets something, and at which point it meets something
/// the second time.
class ContactRecorder final : public Component {
public:
    // Set before each step, so a contact raised during that step carries the index of the point
    // about to be written.
    int pointIndex = 0;
    std::optional<Vector3> firstCollision;
    std::optional<int> secondCollision;

private:
    void OnCollisionEnter(const Collision& collision) override {
        if (!firstCollision) {
            firstCollision = collision.contacts.empty() ? GetTransform().Position() : collision.contacts.front().point;
        } else if (!secondCollision) {
            // Contacts in steps 4 and 9 give the first one's position and the index 9; later
            // contacts change nothing.
            secondCollision = pointIndex;
        }
    }
};

PhysicCalculatedBody::BodyData Save(RigidBody& body) {
    return {body.Position(), body.Rotation(), body.Velocity(), body.AngularVelocity()};
}

void Restore(RigidBody& body, const PhysicCalculatedBody::BodyData& data) {
    body.SetPosition(data.position);
    body.SetRotation(data.rotation);
    body.SetVelocity(data.velocity);
    body.SetAngularVelocity(data.angularVelocity);
}

} // namespace

void PhysicCalculation::UpdateTrajectory(const Asset<SceneObject>& templateObject, const Vector3& origin,
                                         const Vector3& speed, const Vector3& angularVelocity) {
    Physics& physics = Physics::Get();
    const bool wasAutomatic = physics.IsAutomatic();
    physics.SetAutomatic(false);
    // Saved before the copy exists, so this holds only the state of bodies that were in the scene
    // already.
    for (PhysicCalculatedBody::SavedBody& saved : PhysicCalculatedBody::SavedBodies()) {
        if (saved.body && saved.body->Rb()) {
            saved.data = Save(*saved.body->Rb());
        }
    }

    Handle<SceneObject> copy;
    bool isSimulating = false;
    // Whatever goes wrong on the way, the scene is left as it was found.
    const auto finish = [&] {
        for (const PhysicCalculatedBody::SavedBody& saved : PhysicCalculatedBody::SavedBodies()) {
            const Handle<RigidBody> body = saved.body ? saved.body->Rb() : Handle<RigidBody>();
            // A template with a registered body of its own adds an entry whose data was never
            // saved, so it is left out. This has to be decided while the copy still exists.
            const bool isOfCopy = body && copy && body->Owner().IsWithin(*copy);
            if (body && !isOfCopy) {
                Restore(*body, saved.data);
            }
        }
        if (copy) {
            Discard(*copy);
        }
        if (isSimulating) {
            // Comes after the restore, so listeners of the end event find the bodies back in
            // place.
            PhysicCalculatedBody::EndSimulation();
        }
        physics.SetAutomatic(wasAutomatic);
    };
    try {
        copy = Instantiate(*templateObject, {.position = origin, .rotation = Quaternion()});
        ContactRecorder& recorder = copy->Add<ContactRecorder>();
        const Handle<RigidBody> body = copy->Find<RigidBody>();
        if (body) {
            body->SetVelocity(speed);
            body->SetAngularVelocity(angularVelocity);
        }
        PhysicCalculatedBody::StartSimulation();
        isSimulating = true;

        const float step = Config().TrajectorySimulationToleraste();
        for (std::size_t i = 0; i < _result.Points.size(); ++i) {
            recorder.pointIndex = static_cast<int>(i);
            physics.Simulate(step);
            // Read after the step, so with a step of 0.02 point 0 is where the copy stands at 0.02
            // seconds, not the origin.
            _result.Points[i] = body ? body->Position() : copy->GetTransform().Position();
        }
        // Reached only when every step succeeded; after an exception the collision results keep
        // their earlier values.
        _result.FirstCollisionPoint = recorder.firstCollision;
        _result.SecondCollisionPointIndex = recorder.secondCollision;
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

} // namespace fennick::sandbox
