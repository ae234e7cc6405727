#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Random.h"

#include <vector>

namespace fennick::inline engine {

class ParticleSystem;

/// Steps the particle systems that are playing; the others cost nothing.
class ParticleSimulation : public Service<ParticleSimulation> {
private:
    friend class Engine;
    friend class ParticleSystem;

    void Step();

    /// Not the game's, so that no change to an effect changes a battle.
    Random _random;
    std::vector<Handle<ParticleSystem>> _awake;
};

} // namespace fennick::inline engine
