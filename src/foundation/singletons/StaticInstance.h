#pragma once

#include "engine/core/Static.h"
#include "engine/scene/World.h"

namespace fennick::foundation {

/// A component that registers itself as the `T` when it is created. The last one created wins.
template <class T>
class StaticInstance : public Component {
public:
    /// The registered one or else, without registering it, the first in the scenes. Throws if there is neither.
    static T& Instance() { return InstanceExists() ? **_internalInstance : GetSceneInstance(); }

    /// Whether one is registered. It never searches.
    static bool InstanceExists() { return static_cast<bool>(*_internalInstance); }

    void Initialize() { Initialize(dynamic_cast<T*>(this)); }

    /// Registers `instance`. The one it replaces is not told.
    void Initialize(Handle<T> instance) {
        *_internalInstance = instance;
        ++_instancesInScene;
        InitializeInternal(instance);
    }

    void OnQuit() override { Destroy(Owner()); }

protected:
    StaticInstance() = default;

    /// How often this component has registered one, less one if it was destroyed as the registered one.
    int InstancesInScene() const { return _instancesInScene; }

    virtual void InitializeInternal(Handle<T>) {}
    virtual void AwakeOverride() {}
    virtual void OnDestroyInternal() {}

private:
    static T& GetSceneInstance() {
        const Handle<T> found = World::Get().Find<T>();
        if (!found) {
            throw NullReferenceError("[" + TypeOf<T>().FullName() + "] Instance not found!");
        }
        return *found;
    }

    void OnCreate() final {
        Initialize();
        AwakeOverride();
    }

    void OnDestroy() final {
        if (_internalInstance->GetObject() == this) {
            *_internalInstance = nullptr;
            --_instancesInScene;
        }
        OnDestroyInternal();
    }

    static inline Static<Handle<T>> _internalInstance;

    int _instancesInScene = 0;
};

} // namespace fennick::foundation
