/*
 * Plays an effect and ignores further requests until a stored end time on the game clock has
 * passed, with no update or routine of its own.
 */
#include "presentation/effects/ParticleWithCooldown.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::presentation {

void ParticleWithCooldown::Describe(TypeBuilder<ParticleWithCooldown>& type) {
    type.Namespace("Corvane.Dremmel.Runtime")
        .Field("_minCooldown", &ParticleWithCooldown::_minCooldown)
        .Field("_maxCooldown", &ParticleWithCooldown::_maxCooldown)
        .Field("_effect", &ParticleWithCooldown::_effect)
        .Field("_isRandom", &ParticleWithCooldown::_isRandom)
        .Operation("Play", &ParticleWithCooldown::Play)
        .Operation("ResetCooldown", &ParticleWithCooldown::ResetCooldown);
}

bool ParticleWithCooldown::InCooldown() const {
    // Nothing clears the flag when the time runs out; the clock check alone ends the rest, and
    // `ResetCooldown` ends it early by dropping the flag.
    return _inCooldown && !HasReached(Time::Get().Now(), _cooldownEnd);
}

void ParticleWithCooldown::Play() {
    if (InCooldown()) {
        return;
    }
    _effect->Play();
    _inCooldown = true;
    // The rest counts from the start of the effect, not its end: played at 12 with a fixed 3, it
    // lasts until 15.
    _cooldownEnd = Time::Get().Now() + (_isRandom ? _random.Range(_minCooldown, _maxCooldown) : _minCooldown);
}

} // namespace fennick::presentation
