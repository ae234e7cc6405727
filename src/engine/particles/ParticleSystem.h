#pragma once

#include "engine/particles/EmitterShape.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleLook.h"
#include "engine/render/Renderer.h"

namespace fennick::inline engine {

/// Whether particles move with their emitter, or stay where it left them.
enum class ParticleSpace { Local, World };

/// Emits particles, moves them and shows them. Disabling it, or deactivating its object, ends them all.
class ParticleSystem final : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    // These three also act on the systems of the active objects below.

    /// Starts from the beginning, unless it is emitting already. Particles that are alive stay.
    void Play();

    /// How long one round of emitting lasts, in seconds.
    float Duration() const { return _duration; }

    /// Emits no more, and lets the particles live out their lives.
    void Stop();

    /// Ends the particles that are alive.
    void Clear();

    bool IsEmitting() const { return _isEmitting; }

    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

    /// Adds particles at once, playing or not, as far as there is room.
    void Emit(int count);

    /// Adds one, with the emitter's shape laid around `position`, which is in the system's space. It is returned to
    /// be changed further; null if there is no room or the system is not enabled and active.
    Particle* EmitAt(const Vector3& position);

    /// Those alive, oldest first, to read and to change. Good until the next emission or frame.
    std::span<Particle> Particles() { return _particles; }

    ParticleSpace Space() const { return _space; }

    /// The largest size that a particle is born with.
    float StartSize() const { return _size.max; }

    /// How the particles are drawn, to read and to change.
    ParticleLook& Look() { return _look; }

    Bounds WorldBounds() const override;

private:
    friend class ParticleSimulation;

    static void Check(const ParticleSystem& system);

    void OnEnable() override;
    void OnDisable() override;
    const Material& PlainMaterial() const override { return _look.PlainMaterial(); }
    void Draw(DrawListBuilder& builder) const override;

    /// Unlike `IsLive`, true even before its own hooks have run.
    bool CanRun() const;
    void ForEachBelow(void (*visit)(ParticleSystem&));
    void StartEmitting();
    void Wake();

    void Step(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    Matrix4 SpaceToWorld() const;

    bool _playsOnEnable = true;
    bool _isLooping = false;
    float _delay = 0;
    float _duration = 1;
    float _rate = 0;
    std::vector<Burst> _bursts;
    int _maxParticles = 1000;
    ParticleSpace _space = ParticleSpace::Local;

    EmitterShape _shape;
    Spread _lifetime = {1, 1};
    Spread _speed;
    Spread _size = {1, 1};
    Spread _angle;
    Spread _spin;
    /// Each particle gets one of them.
    std::vector<Color> _colors;

    /// In the world's directions, whatever the space. Like speed and size, it grows with the object's scale.
    Vector3 _acceleration;
    float _drag = 0;
    /// The world's y at which particles land.
    std::optional<float> _floor;
    float _bounce = 0.3f;

    ParticleLook _look;

    std::vector<Particle> _particles;
    /// Within the cycle; negative during the delay.
    float _time = 0;
    float _owedParticles = 0;
    bool _isEmitting = false;
    bool _isAwake = false;
    bool _wasStoppedBeforeEnable = false;
};

} // namespace fennick::inline engine
