#pragma once

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace fennick::presentation {

/// Plays an effect, then lets it rest for a fixed or a random time, during which it does not play again.
class ParticleWithCooldown final : public Component {
public:
    static void Describe(TypeBuilder<ParticleWithCooldown>& type);

    /// Nothing while resting.
    void Play();
    void ResetCooldown() { _inCooldown = false; }

    bool InCooldown() const;

private:
    /// Seconds of game time.
    float _minCooldown = 0;
    float _maxCooldown = 0;
    Handle<ParticleSystem> _effect;
    bool _isRandom = false;
    bool _inCooldown = false;

    /// Kept as a time, not a routine, so that the rest ends even while the object is inactive.
    double _cooldownEnd = 0;

    // Only for show, so it leaves the game's draws alone.
    Random _random;
};

} // namespace fennick::presentation
