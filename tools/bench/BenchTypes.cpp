/*
 * Gives the benchmarks two cheap components, one that moves on each update and one that resumes a
 * routine, and tallies their work in static counters.
 */
#include "bench/BenchTypes.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace fennick::bench {

void Drifter::Describe(TypeBuilder<Drifter>& type) {
    type.Field("step", &Drifter::_step);
}

void Drifter::OnUpdate() {
    Transform& transform = GetTransform();
    const Vector3 from = transform.Position();
    // The sign flips before the move, so a drifter swings between its start and one step away.
    _step = -_step;
    transform.SetPosition(from + Vector3(_step, 0, 0));
    distance += std::abs(transform.Position().x - from.x);
    ++updates;
}

void Looper::Describe(TypeBuilder<Looper>&) {}

void Looper::OnEnable() {
    StartRoutine(Loop());
}

Routine Looper::Loop() {
    for (;;) {
        // Waiting comes before counting, so starting the routine adds nothing.
        co_await NextFrame();
        ++resumes;
    }
}

void RegisterTypes(TypeRegistry& types) {
    types.Add<Drifter, Looper>();
}

} // namespace fennick::bench
