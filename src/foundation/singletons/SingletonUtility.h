#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace fennick::foundation {

/// A registry of one object for each type, and the scene object that kept-alive singletons stand under.
class SingletonUtility {
public:
    static constexpr std::string_view RootSingletonName = "Singletons";

    SingletonUtility() = delete;

    /// Whatever `creator` gave the first time that it did not throw, even if that was null. For any thread.
    template <class T>
    static std::shared_ptr<T> GetInstance(const std::function<std::shared_ptr<T>()>& creator) {
        const std::scoped_lock lock(InstancesLock);
        if (!Instances->contains(typeid(T))) {
            Instances->emplace(typeid(T), creator());
        }
        return std::static_pointer_cast<T>(Instances->at(typeid(T)));
    }

    /// The root of that name, which is made if there is none, and outlives scene loads.
    static Transform& GetSingletonContainer();
    static Transform& GetOrCreateSingletonChildObject(std::string_view childName);

private:
    static inline Static<std::unordered_map<std::type_index, std::shared_ptr<void>>> Instances;
    static inline std::recursive_mutex InstancesLock;
    static inline Static<Handle<SceneObject>> _singletonRoot;
};

} // namespace fennick::foundation
