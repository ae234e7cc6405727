#pragma once

#include "engine/data/TypeRegistry.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::persistence {

/// Lists the configurations.
class ObjectConfigLocator {
public:
    ObjectConfigLocator() = delete;

    /// The asset of each concrete subclass of `T`, in the order that the classes were registered. Loads them all,
    /// and throws at the first that is missing.
    template <class T = ObjectConfig<>>
    static std::vector<Asset<T>> GetAllConfigs() {
        std::vector<Asset<T>> configs;
        for (const TypeInfo* type : TypeRegistry::Get().All()) {
            if (type != &TypeOf<T>() && type->IsA(TypeOf<T>()) && !type->IsAbstract()) {
                configs.emplace_back(dynamic_cast<T*>(&ObjectConfig<>::GetConfig(*type)));
            }
        }
        return configs;
    }
};

} // namespace fennick::persistence
