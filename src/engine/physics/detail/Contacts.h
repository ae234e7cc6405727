#pragma once

#include "engine/physics/detail/ColliderIndex.h"
#include "engine/physics/detail/Solver.h"

namespace fennick::inline engine::detail {

/// Knows which colliders touch, and tells their components when that begins, goes on and ends. The solver finds the
/// collisions of dynamic bodies; triggers and kinematic bodies are tested here, and only when they have changed.
class Contacts {
public:
    Contacts(ColliderIndex& colliders, Solver& solver) : _colliders(colliders), _solver(solver) {}

    /// Ends a step. `hasSolved` says whether the solver ran in it.
    void Report(bool hasSolved);
    bool IsReporting() const { return _isReporting; }

private:
    enum class Kind : std::uint8_t { Trigger, Kinematic, Solved };
    enum class Phase : std::uint8_t { Enter, Stay, Exit };

    /// Two colliders, the older first.
    struct Pair {
        auto Key() const { return std::tuple(serials, kind == Kind::Trigger); }

        /// False once either has been disabled or destroyed.
        bool IsIntact() const;

        std::pair<std::uint64_t, std::uint64_t> serials;
        Handle<Collider> a;
        Handle<Collider> b;
        Kind kind;
        /// Its points in `_points`, as `a` sees them. A resting collision has none.
        std::uint32_t firstPoint = 0;
        std::uint32_t pointCount = 0;
        bool isResting = false;
    };

    void KeepUnchanged(bool hasSolved);
    void TakeSolved();
    void TestChanged(ColliderProxy& proxy);
    void Add(const ColliderProxy& a, const ColliderProxy& b, Kind kind);
    void AddPoint(const ColliderProxy& a, const ColliderProxy& b, const ContactPoint& point);

    void Tell(const Pair& pair, Phase phase);
    void TellOne(Collider& own, Collider& other, Kind kind, Phase phase) const;

    ColliderIndex& _colliders;
    Solver& _solver;

    // Each in the order of `Pair::Key`.
    std::vector<Pair> _before;
    std::vector<Pair> _now;

    std::vector<ContactPoint> _points;
    /// Scratch: the points of the collision being told.
    std::vector<ContactPoint> _told;
    bool _isReporting = false;
};

} // namespace fennick::inline engine::detail
