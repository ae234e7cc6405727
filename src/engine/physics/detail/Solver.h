#pragma once

#include "engine/physics/detail/BodyPoses.h"
#include "engine/physics/detail/ColliderProxy.h"
#include "engine/physics/detail/Joints.h"

namespace fennick::inline engine::detail {

/// Moves the dynamic bodies among the solid colliders. While all of them sleep it does nothing at all.
class Solver final : private btOverlapFilterCallback {
public:
    /// Null unless the body is dynamic.
    static Actor* ActorOf(const RigidBody* body) { return body ? body->_actor.get() : nullptr; }

    explicit Solver(BodyPoses& poses);

    /// Takes account of a collider that has changed during the last `seconds`.
    void Follow(ColliderProxy& proxy, float seconds);
    void Remove(ColliderProxy& proxy);

    /// Has the next step make the body anew from its settings and colliders.
    void Rebuild(RigidBody& body);
    void Remove(RigidBody& body);

    void Wake(Actor& actor);
    Joints& GetJoints() { return _joints; }

    /// The bodies and static obstacles in the simulated world.
    std::size_t BodyCount() const { return static_cast<std::size_t>(_world.getNumCollisionObjects()); }

    /// False if nothing was awake, so the contacts are those of before.
    bool Step(float seconds, const Vector3& gravity);

    /// Calls `visit(a, b, point, isAwake)` with each point at which two colliders touch.
    template <class Visit>
    void ForEachContact(Visit visit) {
        for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
            const auto& a = *static_cast<const Actor*>(manifold.getBody0());
            const auto& b = *static_cast<const Actor*>(manifold.getBody1());
            for (int j = 0; j < manifold.getNumContacts(); ++j) {
                btManifoldPoint& point = manifold.getContactPoint(j);
                visit(a.Part(point.m_index0), b.Part(point.m_index1), point, a.isActive() || b.isActive());
            }
        }
    }

private:
    class World final : public btDiscreteDynamicsWorld {
    public:
        explicit World(Solver& solver);

        /// One step, without the interpolation and the kinematic bookkeeping that walk every object.
        void Advance(float seconds) { internalSingleStepSimulation(seconds); }

    private:
        void solveConstraints(btContactSolverInfo& info) override;

        Solver& _solver;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    void Push(ColliderProxy& proxy, float seconds);
    void Build(RigidBody& body);
    void Withdraw(std::unique_ptr<Actor>& actor);

    /// A sleeping body does not notice its support come or go.
    void WakeAround(const Actor& actor);

    BodyPoses& _poses;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _impulses;
    World _world{*this};
    Joints _joints{*this, _world};

    std::vector<Actor*> _dynamic;
    /// Scratch: for each of `_dynamic`, whether it was awake when the step began.
    std::vector<bool> _wasAwake;
    WorkList<RigidBody> _unbuilt{&RigidBody::_unbuiltPlace};
    /// Kinematic colliders that have a velocity for this step.
    WorkList<ColliderProxy> _pushing{&ColliderProxy::pushingPlace};
    bool _hasWork = false;
};

} // namespace fennick::inline engine::detail
