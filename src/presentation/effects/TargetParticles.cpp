/*
 * Bends an effect's particles toward a target in each late update by rewriting their positions in
 * place. Positions of a local-space effect are taken to world space for the pull and then back.
 */
#include "presentation/effects/TargetParticles.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace fennick::presentation {

void TargetParticles::Describe(TypeBuilder<TargetParticles>& type) {
    type.Field("_effect", &TargetParticles::_effect)
        .Field("_delay", &TargetParticles::_delay)
        .Field("_target", &TargetParticles::_target);
}

void TargetParticles::OnCreate() {
    if (!_effect) {
        SetEnabled(false);
    }
}

void TargetParticles::OnLateUpdate() {
    if (!_effect || !_target || !_effect->IsPlaying()) {
        return;
    }
    const std::span<Particle> particles = _effect->Particles();
    _count = std::min(static_cast<int>(particles.size()), MaxParticles);
    const bool isLocal = _effect->Space() == ParticleSpace::Local;
    const Transform& space = _effect->GetTransform();
    const Vector3 target = _target->Position();
    for (Particle& particle : particles.first(static_cast<std::size_t>(_count))) {
        if (particle.Age() <= _delay) {
            continue;
        }
        const Vector3 point = isLocal ? space.ToWorld(particle.position) : particle.position;
        // With a lifetime of 1.1, a delay of 0.1 and 0.5 left, the share is 0.5, so this frame
        // halves the distance; with 0 left the particle sits on the target.
        const float share = particle.remainingLifetime / (particle.lifetime - _delay);
        const Vector3 moved = target - (target - point) * share;
        particle.position = isLocal ? space.ToLocal(moved) : moved;
    }
}

} // namespace fennick::presentation
