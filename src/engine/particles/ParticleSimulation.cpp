/*
 * Advances the listed particle systems by the frame's time, then drops from the list those that
 * are gone or have cleared their awake flag.
 */
#include "engine/particles/ParticleSimulation.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace fennick::inline engine {

void ParticleSimulation::Step() {
    const float seconds = Time::Get().Delta();
    for (const Handle<ParticleSystem>& system : _awake) {
        if (system && seconds > 0) {
            system->Step(seconds);
        }
    }
    std::erase_if(_awake, [](const Handle<ParticleSystem>& system) { return !system || !system->_isAwake; });
}

} // namespace fennick::inline engine
