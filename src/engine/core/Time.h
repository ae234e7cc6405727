#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace fennick::inline engine {

/// The game's clocks, in seconds. They move only when a frame runs; real and calendar time are the `Clock`'s.
class Time : public Service<Time> {
public:
    /// After a longer stall the game is simply late; it does not leap.
    static constexpr double LongestFrame = 0.1;

    explicit Time(double physicsStep) : _physicsStep(physicsStep) {}

    /// The scaled length of this frame or, inside a physics step, of the step.
    float Delta() const { return static_cast<float>(_isInPhysicsStep ? _physicsStep : _delta); }
    float UnscaledDelta() const { return static_cast<float>(_unscaledDelta); }
    double Now() const { return _now; }
    double UnscaledNow() const { return _unscaledNow; }

    /// 0 before the first frame.
    std::uint64_t Frame() const { return _frame; }

    /// How fast game time passes; 0 stops it. A change counts from the next frame.
    float Scale() const { return _scale; }
    void SetScale(float scale);

    float PhysicsStep() const { return static_cast<float>(_physicsStep); }

    /// How far, 0 to 1, this frame lies between the last physics step and the next.
    float PhysicsBlend() const;

private:
    friend class Engine;

    void BeginFrame(double seconds);

    /// Enters the next physics step that the frame owes, or leaves the last and returns false.
    bool NextPhysicsStep();

    double _physicsStep;
    double _physicsOwed = 0;
    double _delta = 0;
    double _unscaledDelta = 0;
    double _now = 0;
    double _unscaledNow = 0;
    std::uint64_t _frame = 0;
    float _scale = 1;
    bool _isInPhysicsStep = false;
};

/// Whether `now` has reached `deadline`. It forgives rounding, so that six frames of 1/60 make 0.1 seconds.
constexpr bool HasReached(double now, double deadline) {
    return now >= deadline - 1e-6;
}

} // namespace fennick::inline engine
