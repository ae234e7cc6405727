/*
 * Runs an emitter and its particles. Starting it sets its clock and puts it on the simulation's
 * list of awake systems; from then on a step moves the living particles, emits those that have
 * come due and decides whether the system stays awake. Timed and manual emission both pass through
 * `EmitAt`, which keeps to the particle limit and wakes the system. Positions and velocities are
 * held in the system's own space, and `SpaceToWorld` brings them into the world for bounds and
 * drawing.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleSimulation.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

// A looping system takes its duration off the clock once per round in `EmitDue`; with a duration
// of 0 that loop would not end.
constexpr float ShortestDuration = 0.01f;
constexpr int MostParticles = 100'000;

/// The share of its speed along the floor, and of its spin, that a particle keeps when it lands.
constexpr float FloorSlip = 0.6f;

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("playOnEnable", &ParticleSystem::_playsOnEnable)
        .Field("loop", &ParticleSystem::_isLooping)
        .Field("delay", &ParticleSystem::_delay)
        .Field("duration", &ParticleSystem::_duration)
        .Field("rate", &ParticleSystem::_rate)
        .Field("bursts", &ParticleSystem::_bursts)
        .Field("maxParticles", &ParticleSystem::_maxParticles)
        .Field("space", &ParticleSystem::_space)
        .Field("shape", &ParticleSystem::_shape)
        .Field("lifetime", &ParticleSystem::_lifetime)
        .Field("speed", &ParticleSystem::_speed)
        .Field("size", &ParticleSystem::_size)
        .Field("angle", &ParticleSystem::_angle)
        .Field("spin", &ParticleSystem::_spin)
        .Field("colors", &ParticleSystem::_colors)
        .Field("acceleration", &ParticleSystem::_acceleration)
        .Field("drag", &ParticleSystem::_drag)
        .Field("floor", &ParticleSystem::_floor)
        .Field("bounce", &ParticleSystem::_bounce)
        .Field("look", &ParticleSystem::_look)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", &ParticleSystem::Emit)
        .AfterRead(&ParticleSystem::Check);
}

void ParticleSystem::Check(const ParticleSystem& system) {
    Expect(system._duration >= ShortestDuration, "a duration of at least 0.01");
    Expect(system._lifetime.min > 0, "a lifetime above 0");
    Expect(system._delay >= 0 && system._drag >= 0 && system._size.min >= 0, "a delay, drag and size of 0 or more");
    Expect(system._rate >= 0 && system._rate <= MostParticles, "a rate from 0 to 100000");
    Expect(system._maxParticles >= 0 && system._maxParticles <= MostParticles, "maxParticles from 0 to 100000");
    for (const Burst& burst : system._bursts) {
        // `EmitDue` fires bursts strictly before the end of a round, so one placed exactly at the
        // duration would not go off.
        Expect(burst.time >= 0 && burst.time < system._duration, "bursts within the duration");
    }
}

void ParticleSystem::Play() {
    ForEachBelow([](ParticleSystem& system) { system.StartEmitting(); });
}

void ParticleSystem::Stop() {
    ForEachBelow([](ParticleSystem& system) {
        system._isEmitting = false;
        // A system can be stopped when its object is active but its enable hook has yet to run.
        // The flag makes `OnEnable` skip its automatic start that once.
        system._wasStoppedBeforeEnable = system.CanRun() && !system.IsLive();
    });
}

void ParticleSystem::Clear() {
    ForEachBelow([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // `EmitAt` takes only rotation and scale from the transform, so the emitter's place has to
    // come from here. In local space that is the origin.
    const Vector3 origin = _space == ParticleSpace::World ? GetTransform().Position() : Vector3();
    while (count > 0 && EmitAt(origin)) {
        --count;
    }
}

Particle* ParticleSystem::EmitAt(const Vector3& position) {
    if (!CanRun() || std::ssize(_particles) >= _maxParticles) {
        return nullptr;
    }
    Wake();
    Random& random = ParticleSimulation::Get()._random;
    // In world space the object's scale must go into the particle at birth: at a scale of 2, a
    // drawn size of 0.5 becomes 1. In local space the identity leaves it to `SpaceToWorld`.
    const Matrix4 toSpace = _space == ParticleSpace::World ? GetTransform().LocalToWorld() : Matrix4(1);
    const Ray start = _shape.Draw(random);

    Particle& particle = _particles.emplace_back();
    particle.position = position + glm::mat3(toSpace) * start.origin;
    particle.velocity = glm::mat3(toSpace) * start.direction * _speed.Draw(random);
    particle.lifetime = particle.remainingLifetime = _lifetime.Draw(random);
    particle.size = Vector3(_size.Draw(random) * LargestScale(toSpace));
    particle.angle = _angle.Draw(random);
    particle.spin = _spin.Draw(random);
    particle.spinAxis = random.OnUnitSphere();
    if (!_colors.empty()) {
        particle.color = _colors[random.Range(0, static_cast<int>(_colors.size()))];
    }
    return &particle;
}

Bounds ParticleSystem::WorldBounds() const {
    return _particles.empty() ? Bounds() : _look.BoundsOf(_particles, SpaceToWorld());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The exchange comes first so that the flag is cleared even when the system does not play on
    // enable.
    if (!std::exchange(_wasStoppedBeforeEnable, false) && _playsOnEnable) {
        StartEmitting();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // The awake flag is left alone. The next step finds nothing playing and clears it, and a
    // restart before then does not list the system twice.
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::Draw(DrawListBuilder& builder) const {
    _look.Draw(builder, _particles, SpaceToWorld(), MaterialToDraw(), Tint());
}

bool ParticleSystem::CanRun() const {
    return IsEnabled() && Owner().IsActiveInHierarchy();
}

void ParticleSystem::ForEachBelow(void (*visit)(ParticleSystem&)) {
    visit(*this);
    Owner().ForEach(Search::Active, [&](SceneObject& object) {
        for (const auto& component : object.Components()) {
            // The own object is left out because this system has been visited already.
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && &object != &Owner()) {
                visit(*system);
            }
        }
    });
}

void ParticleSystem::StartEmitting() {
    if (CanRun() && !_isEmitting) {
        _isEmitting = true;
        // The clock climbs from minus the delay, and `EmitDue` does nothing until it has passed 0.
        _time = -_delay;
        _owedParticles = 0;
        Wake();
    }
}

void ParticleSystem::Wake() {
    // The flag keeps the system from being listed twice. It is also still set during a step, so
    // emitting there does not grow the list that the simulation is looping over.
    if (!std::exchange(_isAwake, true)) {
        ParticleSimulation::Get()._awake.emplace_back(this);
    }
}

void ParticleSystem::Step(float seconds) {
    // Moving comes first, so particles emitted in this step keep their starting place and full
    // lifetime until the next. The awake flag comes last because it depends on what both calls
    // leave.
    MoveParticles(seconds);
    EmitDue(seconds);
    _isAwake = IsPlaying();
}

void ParticleSystem::MoveParticles(float seconds) {
    if (_particles.empty()) {
        return;
    }
    const Matrix4 toWorld = SpaceToWorld();
    const Quaternion toSpace =
        _space == ParticleSpace::Local ? glm::conjugate(GetTransform().Rotation()) : Quaternion();
    const Vector3 up = toSpace * Axis::Up;
    const float scale = LargestScale(toWorld);
    const bool hasFloor = _floor && scale > 0;
    // The floor's height, carried into the system's space. With the floor at 0, the object at a
    // height of 3 and a scale of 2, it is (0 - 3) / 2 = -1.5. A scale of 0 is excluded above, as
    // it cannot be divided by.
    const float floor = hasFloor ? (*_floor - toWorld[3].y) / scale : 0;
    const float growth = _space == ParticleSpace::World ? LargestScale(GetTransform().LocalToWorld()) : 1;
    const Vector3 push = toSpace * _acceleration * (growth * seconds);
    // Exponential decay makes drag independent of the frame rate: a drag of 2 over 0.5 seconds
    // keeps exp(-1), about 0.37, in one step or in two halves.
    const float speedKept = std::exp(-_drag * seconds);

    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = particle.velocity * speedKept + push;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        if (const float depth = floor - glm::dot(particle.position, up); hasFloor && depth > 0) {
            const float rise = glm::dot(particle.velocity, up);
            particle.position += up * depth;
            // With a bounce of 0.3, a fall at 4 turns into a rise at 1.2, while a particle already
            // rising at 2 keeps its 2.
            particle.velocity = (particle.velocity - up * rise) * FloorSlip + up * std::max(rise, -rise * _bounce);
            particle.spin *= FloorSlip;
        }
    }
    // The negated test also removes a particle whose remaining time is not a number. Erasing this
    // way keeps the oldest first.
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.remainingLifetime > 0); });
}

void ParticleSystem::EmitDue(float seconds) {
    float from = _time;
    _time += seconds;
    // One pass per round that the step touches. With a looping duration of 1, a step from 0.9 to
    // 1.2 covers 0.9 to 1, then 0 to 0.2.
    while (_isEmitting && _time > 0) {
        const float to = std::min(_time, _duration);
        for (const Burst& burst : _bursts) {
            // The start counts and the end does not, so a burst on the border between two steps
            // fires once.
            Emit(burst.time >= from && burst.time < to ? burst.count : 0);
        }
        // At a rate of 10, a step of 0.25 seconds owes 2.5: two are emitted and 0.5 is carried
        // over. Time within the delay earns nothing.
        _owedParticles += _rate * (to - std::max(from, 0.0f));
        // The small addition lets a sum that rounding left just under a whole number count as
        // whole; the remainder then dips below 0 and evens out.
        const float whole = std::floor(_owedParticles + 1e-3f);
        _owedParticles -= whole;
        Emit(static_cast<int>(whole));

        if (_time < _duration) {
            break;
        }
        _isEmitting = _isLooping;
        _time -= _duration;
        from = 0;
    }
}

Matrix4 ParticleSystem::SpaceToWorld() const {
    return _space == ParticleSpace::Local ? GetTransform().LocalToWorld() : Matrix4(1);
}

} // namespace fennick::inline engine
