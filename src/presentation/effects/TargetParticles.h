#pragma once

#include "engine/particles/ParticleSystem.h"

namespace fennick::presentation {

/// Draws the particles of an effect into a target, so that each reaches it at the end of its life.
class TargetParticles final : public Component {
public:
    /// The most particles that it moves.
    static constexpr int MaxParticles = 1000;

    static void Describe(TypeBuilder<TargetParticles>& type);

    void SetTarget(const Handle<Transform>& target) { _target = target; }

    /// How many it moved in the last frame.
    int Count() const { return _count; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Handle<ParticleSystem> _effect;
    /// Seconds of a particle's life before it turns.
    float _delay = 0.1f;
    Handle<Transform> _target;
    int _count = 0;
};

} // namespace fennick::presentation
