#pragma once

#include "engine/core/Static.h"
#include "engine/data/Assets.h"

namespace fennick::foundation {

template <class T = void>
class AssetFactory;

template <>
class AssetFactory<> {
protected:
    static Asset<DataAsset> GetInstance(std::string_view path) { return Assets::Get().Find(path); }
};

/// Loads one asset for each kind of `T`, and remembers it until it is unloaded.
template <class T>
class AssetFactory : public AssetFactory<> {
public:
    /// The cache goes by `type` alone: `path` matters only to the call that loads. Throws a `DataError` that says
    /// "is taken!" when the asset is missing or is no `T`.
    static T& CreateAndLoad(const TypeInfo& type, std::string_view path) {
        const std::scoped_lock lock(InstanceLock);
        if (const Handle<T> cached = TryGetInstanceFromCache(type)) {
            return *cached;
        }
        const Handle<T> loaded = GetInstance(path).template As<T>();
        if (!loaded) {
            throw DataError("Name " + type.FullName() + " is taken!");
        }
        _cache->insert_or_assign(&type, loaded);
        return *loaded;
    }

private:
    static Handle<T> TryGetInstanceFromCache(const TypeInfo& type) {
        const auto entry = _cache->find(&type);
        return entry != _cache->end() ? entry->second : nullptr;
    }

    static inline Static<std::unordered_map<const TypeInfo*, Handle<T>>> _cache;
    static inline std::recursive_mutex InstanceLock;
};

} // namespace fennick::foundation
