#pragma once

#include "persistence/pooling/PoolInGame.h"

namespace fennick::persistence {

/// Ways back into a pool for code that holds only the object or the component.
class PoolUtility {
public:
    PoolUtility() = delete;

    /// Through the object's beacon, which `PoolInGame` gave it. An object without one is logged and left alone.
    template <class T>
    static void ReturnToPool_Beacon(const SceneObject& object) {
        const Handle<PoolBeacon> host = ComponentStorage::GetElement<PoolBeacon>(object);
        auto* beacon = host ? dynamic_cast<BaseBeacon<T>*>(host->ThisBeacon.get()) : nullptr;
        if (!beacon) {
            Log::Error("{} has no pool beacon of {} to return by", object.Label(), TypeOf<T>().FullName());
            return;
        }
        beacon->ReturnToThePool();
    }

    template <class T>
    static void ReturnToThePool(T& component) {
        PoolHandler::Return(component);
    }

    template <class T>
    static void ReturnToThePool(T& component, std::string_view key) {
        PoolHandler::Return(key, component);
    }
};

} // namespace fennick::persistence
