#pragma once

#include "engine/core/Static.h"
#include "engine/data/References.h"

namespace fennick::persistence {

template <class T = void>
class ObjectConfig;

/// An asset of tunables, of which each class has one, in `Configs/` under the class's name. A subclass's
/// `Describe` need not name it as a base.
template <>
class ObjectConfig<> : public DataAsset {
public:
    using Family = ObjectConfig;

    static void Describe(TypeBuilder<ObjectConfig>& type);

    /// Throws a `DataError` when the file is missing or faulty.
    static ObjectConfig& GetConfig(const TypeInfo& type);

protected:
    ObjectConfig() = default;
};

/// A configuration that is reached by its class: `SaveConfig::Instance()->Backend()`.
template <class T>
class ObjectConfig : public ObjectConfig<> {
public:
    /// Loaded on first use. Empty, without an error, when the file holds some other configuration.
    static Asset<T> Instance() {
        if (!*_internalInstance) {
            *_internalInstance = GetConfig();
        }
        return *_internalInstance;
    }

    using ObjectConfig<>::GetConfig;
    static Asset<T> GetConfig() { return dynamic_cast<T*>(&GetConfig(TypeOf<T>())); }

protected:
    ObjectConfig() = default;

private:
    static inline Static<Asset<T>> _internalInstance;
};

/// Something that takes its settings from a configuration.
class IConfigurable {
public:
    virtual ~IConfigurable() = default;

    virtual void SetupFromConfig() = 0;
};

} // namespace fennick::persistence
