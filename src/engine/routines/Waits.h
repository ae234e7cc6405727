#pragma once

#include "engine/routines/Routine.h"

namespace fennick::inline engine {

/// The points of a frame at which routines resume.
enum class RoutinePhase { AfterPhysicsStep, AfterUpdates, EndOfFrame };

/// Base of what a routine can wait for. A wait always yields, even when it is over from the start.
class Wait {
public:
    virtual ~Wait() = default;

    /// Asked each time the wait's phase comes round.
    virtual bool IsOver() { return true; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine routine);
    void await_resume() const {}

protected:
    explicit Wait(RoutinePhase phase = RoutinePhase::AfterUpdates) : _phase(phase) {}

private:
    RoutinePhase _phase;
};

/// Until after the updates of the next frame.
class NextFrame final : public Wait {};

/// Until this frame has been drawn; from the end of a frame, until the end of the next.
class EndOfFrame final : public Wait {
public:
    EndOfFrame() : Wait(RoutinePhase::EndOfFrame) {}
};

/// Until after the next physics step.
class NextPhysicsStep final : public Wait {
public:
    NextPhysicsStep() : Wait(RoutinePhase::AfterPhysicsStep) {}
};

/// For that much game time, counted from when the wait is made.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;

private:
    double _deadline;
};

/// Like `Seconds`, but deaf to the time scale.
class UnscaledSeconds final : public Wait {
public:
    explicit UnscaledSeconds(double seconds);
    bool IsOver() override;

private:
    double _deadline;
};

/// Until the condition holds. It is first asked in the next frame.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }

private:
    Condition _condition;
};

} // namespace fennick::inline engine
