#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace fennick::foundation {

/// A routine that can be started over and stopped, and that tells when it has run to its end. It ends with this
/// object, as well as with its owner.
class RoutineObjectBase {
public:
    RoutineObjectBase(const RoutineObjectBase&) = delete;
    RoutineObjectBase& operator=(const RoutineObjectBase&) = delete;

    Handle<Component> Owner() const { return _owner; }
    const RoutineHandle& GetRoutineHandle() const { return _routineHandle; }
    bool IsProcessing() const { return _routineHandle.IsRunning(); }

    /// `Finished` is not raised for a stopped run.
    void Stop();

    /// A listener may start the routine again.
    Signal<> Finished;

protected:
    explicit RoutineObjectBase(Handle<Component> owner) : _owner(owner) {}
    ~RoutineObjectBase() { Stop(); }

    /// Stops the running routine, and only then makes the next.
    void Restart(std::function<Routine()> make);

private:
    Routine Process(std::function<Routine()> make, unsigned run);

    Handle<Component> _owner;
    RoutineHandle _routineHandle;
    /// Counts the stops. Until its first wait a routine has no handle, so this is how it learns that it was stopped.
    unsigned _run = 0;
};

/// `RoutineObject<> _blink{this, {this, &Lamp::Blink}};` or, with an argument, `RoutineObject<float>`.
template <class... Args>
class RoutineObject final : public RoutineObjectBase {
public:
    using Function = Delegate<Routine(Args...)>;

    RoutineObject(Handle<Component> owner, Function routine) : RoutineObjectBase(owner), _routine(std::move(routine)) {}

    const Function& GetRoutine() const { return _routine; }

    void Start(Args... args) {
        Restart([this, args...] { return _routine(args...); });
    }

private:
    Function _routine;
};

} // namespace fennick::foundation
