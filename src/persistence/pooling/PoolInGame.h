#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "persistence/pooling/ComponentStorage.h"
#include "persistence/pooling/PoolBeacon.h"
#include "persistence/pooling/PoolHandler.h"

namespace fennick::persistence {

/// The settings of a pool that a scene places.
class PoolBehaviorBase : public Component {
public:
    static void Describe(TypeBuilder<PoolBehaviorBase>& type);

    std::string PoolKey;
    /// Where idle copies wait; none makes them roots.
    Handle<Transform> PoolParent;
    int InitializeCount = 10;
    bool needPoolBeacon = true;
    bool needSaveCS = true;

protected:
    PoolBehaviorBase() = default;
};

template <class T>
class PoolInGame;

/// The way back to the `PoolInGame` that handed out `Component`.
template <class T>
class BaseBeacon final : public Beacon {
public:
    void Initialize(PoolInGame<T>& pool, T& component, PoolBeacon& host) {
        HostComponent = host;
        Component = component;
        Pool = pool;
        ComponentStorage::Add(host);
    }

    void ReturnToThePool() { Pool->Return(*Component); }

    Handle<PoolInGame<T>> Pool;
    Handle<T> Component;
};

/// A pool that the scene sets up: it registers under `PoolKey` with `PoolHandler` and fills itself as it is
/// created. Objects it hands out may carry a beacon back to it, and be registered in `ComponentStorage`.
template <class T>
class PoolInGame : public PoolBehaviorBase {
public:
    static void Describe(TypeBuilder<PoolInGame>& type) {
        type.template Base<PoolBehaviorBase>().Abstract().Field("pooledObject", &PoolInGame::pooledObject);
    }

    /// Each set-up is logged as information: it is not a fault, and a run that watches for errors must not stop at it.
    virtual void Initialize() {
        Log::Info("Initialize");
        currentPool = &PoolHandler::AddPool(pooledObject, PoolKey, InitializeCount, PoolParent);
    }

    /// Takes from this pool directly, not by its key.
    virtual T& GetObject() {
        T& object = Pool().Get();
        if (needPoolBeacon) {
            const Handle<PoolBeacon> found = object.Owner().template Find<PoolBeacon>();
            PoolBeacon& host = found ? *found : object.Owner().template Add<PoolBeacon>();
            auto beacon = std::make_unique<BaseBeacon<T>>();
            BaseBeacon<T>& placed = *beacon;
            host.ThisBeacon = std::move(beacon);
            placed.Initialize(*this, object, host);
        }
        if (needSaveCS) {
            ComponentStorage::Add(object);
        }
        return object;
    }

    virtual void Return(T& returnValue) { Pool().Return(returnValue); }

    /// Null until `Initialize` has run, and after it failed. The pool itself lives as long as the engine runs, which
    /// is longer than any component does.
    ObjectPool<T>* currentPool = nullptr;
    Handle<T> pooledObject;

protected:
    PoolInGame() = default;

    void OnCreate() override { Initialize(); }

private:
    /// A key that another pool already had leaves this one without a pool.
    ObjectPool<T>& Pool() const {
        if (!currentPool) {
            throw NullReferenceError(fmt::format("{} has no pool under the key {}", Label(), PoolKey));
        }
        return *currentPool;
    }
};

/// A pool of plain objects, by their transforms.
class TransformPool final : public PoolInGame<Transform> {
public:
    static void Describe(TypeBuilder<TransformPool>& type);
};

} // namespace fennick::persistence
