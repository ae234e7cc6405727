#pragma once

#include "engine/physics/LimbJoint.h"
#include "engine/physics/detail/Actor.h"

namespace fennick::inline engine::detail {

class Solver;

/// The live joints. One is in the solver only while either of its bodies is dynamic.
class Joints {
public:
    Joints(Solver& solver, btDiscreteDynamicsWorld& world) : _solver(solver), _world(world) {}

    void Add(LimbJoint& joint);
    void Remove(const LimbJoint& joint);

    /// Takes it out of the solver, to be made anew by the next `Update`.
    void Release(const LimbJoint& joint);

    /// The same for each joint of the body.
    void Release(const RigidBody& body);

    /// Whether a joint holds the two together.
    bool Connects(const RigidBody* a, const RigidBody* b) const;

    /// Makes the constraints that are missing, and moves the ends that kinematic bodies hold.
    void Update(float seconds);

private:
    struct Entry {
        LimbJoint* joint;
        std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    };

    void Update(Entry& entry, float seconds);
    void Release(Entry& entry);
    void WakeEnds(const LimbJoint& joint) const;

    Solver& _solver;
    btDiscreteDynamicsWorld& _world;
    /// Stands in for an end that is not dynamic. The frame on it is in world space.
    btRigidBody _ground{0, nullptr, nullptr};
    std::vector<Entry> _entries;
};

} // namespace fennick::inline engine::detail
