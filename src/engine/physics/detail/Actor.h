#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Bullet.h"

#include <span>

namespace fennick::inline engine::detail {

struct ColliderProxy;

/// One thing in the solver: a dynamic body with all its solid colliders, or a single solid collider that nothing
/// pushes. A kinematic body's colliders are of the second kind, so they are free to move among themselves.
class Actor final : public btRigidBody {
public:
    static Actor& Of(const btBroadphaseProxy& proxy) { return *static_cast<Actor*>(proxy.m_clientObject); }

    explicit Actor(ColliderProxy& obstacle);
    explicit Actor(RigidBody& body);

    bool IsDynamic() const { return !isStaticOrKinematicObject(); }
    const Handle<RigidBody>& Body() const { return _body; }

    /// The layers of its colliders, and all that any of them touches.
    int Layers() const { return _layers; }
    int Touches() const { return _touches; }

    /// The collider that a contact point's shape index stands for.
    ColliderProxy& Part(int index) const { return *_parts[_compound ? index : 0]; }

    /// Bullet keeps a dynamic body by its centre of mass. This is where that lies in the body.
    const Pose& MassFrame() const { return _massFrame; }

    /// Takes the body's pose and velocities, with what forces and drag do to them in one step.
    void Load(float seconds, const Vector3& gravity);

    /// Gives the body the outcome of the step.
    void Store() const;

private:
    void AddPart(ColliderProxy& proxy);

    Handle<RigidBody> _body;
    std::vector<ColliderProxy*> _parts;
    /// A collider may have a new shape before this is rebuilt.
    std::vector<std::shared_ptr<btCollisionShape>> _shapes;
    std::unique_ptr<btCompoundShape> _compound;
    Pose _massFrame;
    int _layers = 0;
    int _touches = 0;
};

} // namespace fennick::inline engine::detail
