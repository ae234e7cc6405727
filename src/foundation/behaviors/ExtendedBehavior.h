#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/core/Static.h"
#include "foundation/objects/SceneObjectExtension.h"

namespace fennick::foundation {

template <class T = void>
class ExtendedBehavior;

/// A component base with delayed calls. Unlike its other routines, these end when the component is disabled.
template <>
class ExtendedBehavior<> : public Component {
public:
    static void Describe(TypeBuilder<ExtendedBehavior>& type);

    /// After that much game time, and never in this frame.
    RoutineHandle InvokeAtTime(float time, Callback endAction);

    /// As soon as the condition holds, which may be inside this call. It is asked once a frame.
    RoutineHandle InvokeAtCondition(Delegate<bool()> cond, Callback endAction);

    template <class T>
    void GetOrAddComponent() {
        foundation::GetOrAddComponent<T>(Owner());
    }

    /// False when the component is about to be destroyed.
    template <class T>
    bool TryGetOrAddComponent(Handle<T>& component) {
        component = foundation::GetOrAddComponent<T>(Owner());
        return !component->IsDoomed();
    }

private:
    static Routine WaitPlugin(float time, Callback endAction);
    static Routine WaitConditionPlugin(Delegate<bool()> cond, Callback endAction);
};

/// The same, for a subclass `T` that keeps track of its instances. An override of a hook must call this one's.
template <class T>
class ExtendedBehavior : public ExtendedBehavior<> {
public:
    // Copies, so that instances may come and go while one is walked.

    /// Those created and not yet destroyed, oldest first.
    static std::vector<Handle<T>> All() { return *_all; }

    /// Those that are live, in the order they were enabled.
    static std::vector<Handle<T>> Active() { return *_active; }

    /// The oldest. Throws when there is none.
    static T& Instance() {
        if (_all->empty()) {
            throw InvalidOperationError("There is no " + ShortName(typeid(T)));
        }
        return *_all->front();
    }

protected:
    void OnCreate() override { _all->push_back(Self()); }
    void OnEnable() override { _active->push_back(Self()); }
    void OnDisable() override { std::erase(*_active, Self()); }
    void OnDestroy() override { std::erase(*_all, Self()); }

private:
    Handle<T> Self() { return static_cast<T*>(this); }

    static inline Static<std::vector<Handle<T>>> _all;
    static inline Static<std::vector<Handle<T>>> _active;
};

} // namespace fennick::foundation
