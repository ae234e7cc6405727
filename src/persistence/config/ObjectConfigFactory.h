#pragma once

#include "foundation/singletons/AssetFactory.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::persistence {

/// Gives the one configuration of a class.
class IConfigFactory {
public:
    virtual ~IConfigFactory() = default;

    virtual ObjectConfig<>& CreateAndLoad(const TypeInfo& type) const = 0;
};

/// Finds it among the assets, by the class's short name.
class ObjectConfigFactory final : public foundation::AssetFactory<ObjectConfig<>>, public IConfigFactory {
public:
    static constexpr std::string_view Directory = "Configs/";

    ObjectConfig<>& CreateAndLoad(const TypeInfo& type) const override {
        return AssetFactory::CreateAndLoad(type, std::string(Directory) + type.name);
    }
};

} // namespace fennick::persistence
