#pragma once

#include "engine/core/Service.h"
#include "engine/physics/detail/Contacts.h"

namespace fennick::inline engine::detail {

/// The works behind `Physics`, which colliders, bodies and joints report to.
struct Simulation : Service<Simulation> {
    explicit Simulation(const ProjectSettings& settings) : colliders(settings) {}

    ColliderIndex colliders;
    BodyPoses poses;
    Solver solver{poses};
    Contacts contacts{colliders, solver};
};

} // namespace fennick::inline engine::detail
