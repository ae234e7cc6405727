#include "engine/physics/detail/Solver.h"

#include "engine/core/Profiler.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <LinearMath/btTransformUtil.h>

namespace fennick::inline engine::detail {
namespace {

constexpr float SecondsUntilSleep = 0.5f;

/// A kinematic collider that went faster than this was put in its place, and flings nothing.
constexpr float FastestPush = 60;

/// Slower impacts do not bounce, so that a bouncing body comes to rest.
constexpr float SlowestBounce = 1;

/// A collider's shape carries its layer and the layers that it touches.
bool LayersTouch(const btCollisionShape* a, const btCollisionShape* b) {
    return (a->getUserIndex() & b->getUserIndex2()) != 0;
}

void ApplyMaterials(const ColliderProxy& a, const ColliderProxy& b, btManifoldPoint& point, bool /*isAwake*/) {
    point.m_combinedFriction = 0;
    point.m_combinedRestitution = 0;
    for (const PhysicsMaterial* material : {a.collider.GetMaterial().Get(), b.collider.GetMaterial().Get()}) {
        point.m_combinedFriction += (material ? material->Friction() : PhysicsMaterial::DefaultFriction) / 2;
        point.m_combinedRestitution = std::max(point.m_combinedRestitution, material ? material->Bounciness() : 0);
    }
}

bool IsNear(const Pose& a, const Pose& b) {
    return SqrLength(a.position - b.position) < 1e-6f && std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-5f;
}

} // namespace

Solver::World::World(Solver& solver)
    : btDiscreteDynamicsWorld(&solver._dispatcher, &solver._broadphase, &solver._impulses, &solver._configuration),
      _solver(solver) {}

void Solver::World::solveConstraints(btContactSolverInfo& info) {
    // Bullet has one material to a body, and multiplies the two.
    _solver.ForEachContact(&ApplyMaterials);
    btDiscreteDynamicsWorld::solveConstraints(info);
}

Solver::Solver(BodyPoses& poses) : _poses(poses) {
    gDeactivationTime = SecondsUntilSleep;
    gCompoundChildShapePairCallback = &LayersTouch;
    gCompoundCompoundChildShapePairCallback = &LayersTouch;

    _world.setGravity({0, 0, 0});
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_restitutionVelocityThreshold = SlowestBounce;
    _world.getPairCache()->setOverlapFilterCallback(this);
}

void Solver::Follow(ColliderProxy& proxy, float seconds) {
    if (!proxy.isInSolver) {
        Remove(proxy);
        proxy.isInSolver = true;
        if (proxy.IsSolid() && proxy.isDynamic) {
            Rebuild(*proxy.body);
        } else if (proxy.IsSolid()) {
            proxy.obstacle = std::make_unique<Actor>(proxy);
            const Profiled profiled(Spent::Physics);
            _world.addCollisionObject(proxy.obstacle.get(), proxy.obstacle->Layers(), proxy.obstacle->Touches());
            WakeAround(*proxy.obstacle);
        }
    } else if (proxy.obstacle) {
        Push(proxy, seconds);
    } else if (proxy.builtInto && !IsNear(proxy.PoseInBody(), proxy.builtAt)) {
        Rebuild(*proxy.builtInto);
    }
}

void Solver::Remove(ColliderProxy& proxy) {
    _pushing.Remove(proxy);
    Withdraw(proxy.obstacle);
    if (const Handle<RigidBody> body = std::exchange(proxy.builtInto, {}); body && body->IsLive()) {
        Rebuild(*body);
    }
}

void Solver::Rebuild(RigidBody& body) {
    Remove(body);
    if (!body._isKinematic) {
        _unbuilt.Add(body);
    }
}

void Solver::Remove(RigidBody& body) {
    _unbuilt.Remove(body);
    _joints.Release(body);
    if (body._actor) {
        std::erase(_dynamic, body._actor.get());
        Withdraw(body._actor);
    }
}

void Solver::Wake(Actor& actor) {
    actor.activate();
    _hasWork = true;
}

bool Solver::Step(float seconds, const Vector3& gravity) {
    _unbuilt.Drain([this](RigidBody& body) { Build(body); });
    _joints.Update(seconds);

    const bool hasWork = _hasWork;
    if (hasWork) {
        for (const Actor* actor : _dynamic) {
            if (actor->isActive() && actor->Body()->_isTeleported) {
                WakeAround(*actor);
            }
        }
        _wasAwake.clear();
        for (Actor* actor : _dynamic) {
            _wasAwake.push_back(actor->isActive());
            if (actor->isActive()) {
                actor->Load(seconds, gravity);
            }
        }

        _world.getSolverInfo().m_timeStep = seconds;
        {
            const Profiled profiled(Spent::Physics);
            _world.Advance(seconds);
        }

        _hasWork = false;
        for (std::size_t i = 0; i < _dynamic.size(); ++i) {
            if (const Actor& actor = *_dynamic[i]; _wasAwake[i] || actor.isActive()) {
                actor.Store();
                _poses.MarkGliding(*actor.Body());
                _hasWork = _hasWork || actor.isActive();
            }
        }
    }

    _pushing.Drain([](const ColliderProxy& proxy) {
        proxy.obstacle->setLinearVelocity({0, 0, 0});
        proxy.obstacle->setAngularVelocity({0, 0, 0});
        proxy.obstacle->forceActivationState(ISLAND_SLEEPING);
    });
    return hasWork;
}

bool Solver::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Actor& first = Actor::Of(*a);
    const Actor& second = Actor::Of(*b);
    return (first.IsDynamic() || second.IsDynamic()) && (first.Layers() & second.Touches()) != 0 &&
           !_joints.Connects(first.Body().Get(), second.Body().Get());
}

void Solver::Push(ColliderProxy& proxy, float seconds) {
    Actor& obstacle = *proxy.obstacle;
    if (obstacle.getWorldTransform() == proxy.pose) {
        return;
    }
    btVector3 velocity;
    btVector3 spin;
    btTransformUtil::calculateVelocity(obstacle.getWorldTransform(), proxy.pose, seconds, velocity, spin);
    if (proxy.body && velocity.length() < FastestPush) {
        obstacle.setLinearVelocity(velocity);
        obstacle.setAngularVelocity(spin);
        obstacle.forceActivationState(ACTIVE_TAG);
        _pushing.Add(proxy);
    }
    WakeAround(obstacle);
    obstacle.setWorldTransform(proxy.pose);
    obstacle.setInterpolationWorldTransform(proxy.pose);
    const Profiled profiled(Spent::Physics);
    _world.updateSingleAabb(&obstacle);
    WakeAround(obstacle);
}

void Solver::Build(RigidBody& body) {
    // Each of its joints may be holding on to the ground in its stead.
    _joints.Release(body);
    body.CurrentPose();
    body._actor = std::make_unique<Actor>(body);
    const Profiled profiled(Spent::Physics);
    _world.addRigidBody(body._actor.get(), body._actor->Layers(), body._actor->Touches());
    _dynamic.push_back(body._actor.get());
    _hasWork = true;
}

void Solver::Withdraw(std::unique_ptr<Actor>& actor) {
    if (actor) {
        _hasWork = _hasWork || actor->IsDynamic();
        WakeAround(*actor);
        const Profiled profiled(Spent::Physics);
        _world.removeCollisionObject(actor.get());
        actor.reset();
    }
}

void Solver::WakeAround(const Actor& actor) {
    struct Waker final : btBroadphaseAabbCallback {
        Waker(Solver& owner, const Actor& disturber) : solver(owner), cause(disturber) {}

        bool process(const btBroadphaseProxy* proxy) override {
            if (Actor& near = Actor::Of(*proxy); near.IsDynamic() && (near.Layers() & cause.Touches()) != 0) {
                solver.Wake(near);
            }
            return true;
        }

        Solver& solver;
        const Actor& cause;
    } waker(*this, actor);
    if (!_dynamic.empty()) {
        const Profiled profiled(Spent::Physics);
        const btBroadphaseProxy& proxy = *actor.getBroadphaseHandle();
        _broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
    }
}

} // namespace fennick::inline engine::detail
