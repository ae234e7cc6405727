#pragma once

#include "foundation/singletons/AssetFactory.h"
#include "foundation/singletons/SingletonAttribute.h"

namespace fennick::foundation {

/// An asset that loads itself on first use, from the file of its class's name at the top of the assets.
template <class T>
class AssetSingleton : public DataAsset {
public:
    using Family = AssetSingleton;

    static void Describe(TypeBuilder<AssetSingleton>& type) {
        type.Namespace("Corvane.Modules.Utils.Singletons.Runtime.SceneBound");
        type.template Base<DataAsset>().Attribute(SingletonAttribute());
    }

    static T& Instance() {
        if (!InstanceExists()) {
            InitializeInternal(AssetFactory<T>::CreateAndLoad(TypeOf<T>(), TypeOf<T>().name));
        }
        return **_internalInstance;
    }

    /// It never loads.
    static bool InstanceExists() { return static_cast<bool>(*_internalInstance); }

    /// Clears the registration if it is this asset's. Finding that out loads the instance when there is none.
    void Unregister() {
        if (&Instance() == this) {
            DeinitializeInternal();
        }
    }

    static void DeinitializeInternal() { *_internalInstance = nullptr; }

protected:
    AssetSingleton() = default;

private:
    static void InitializeInternal(T& instance) { *_internalInstance = instance; }

    static inline Static<Handle<T>> _internalInstance;
};

} // namespace fennick::foundation
