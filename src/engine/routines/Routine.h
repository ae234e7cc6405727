#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace fennick::inline engine {

struct RoutineRun;

/// Work that spans frames: a coroutine that can `co_await` a `Wait` or another routine. It does nothing until it
/// is awaited or given to `Component::StartRoutine`.
///
/// Take parameters by value, and never write one as a capturing lambda: both references and captures are gone by
/// the time it resumes.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine finished) noexcept;
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    ~Routine();

    Routine& operator=(Routine other) noexcept {
        std::swap(_coroutine, other._coroutine);
        return *this;
    }

    // An awaited routine starts at once, and its caller goes on the moment it ends, or gets its exception.
    bool await_ready() const { return !_coroutine || _coroutine.done(); }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend class RoutineScheduler;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// What ends a routine early, besides the destruction of its component.
enum class RoutineLife {
    /// Deactivating the object.
    WhileActive,
    /// That, or disabling the component.
    WhileEnabled,
    /// Nothing: it also starts and runs while the object is inactive.
    WhileAlive
};

/// Refers to a started routine. Dropping the handle lets the routine run on.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// Whether it refers to nothing, or to a routine that is gone. Unlike the rest, this is for any thread.
    bool IsEmpty() const { return _run.expired(); }

    /// Ends the routine and those it is awaiting. One that stops itself still runs to its next wait.
    void Stop() const;

private:
    friend class RoutineScheduler;

    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    std::weak_ptr<RoutineRun> _run;
};

} // namespace fennick::inline engine
