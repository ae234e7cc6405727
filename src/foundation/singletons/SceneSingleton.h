#pragma once

#include "foundation/singletons/SingletonAttribute.h"
#include "foundation/singletons/SingletonUtility.h"
#include "foundation/singletons/StaticInstance.h"

namespace fennick::foundation {

/// A `StaticInstance` that outlives scene loads unless told not to, and takes an otherwise empty object with it
/// when it is destroyed. A subclass's `Describe` need not name it as a base.
template <class T>
class SceneSingleton : public StaticInstance<T> {
public:
    using Family = SceneSingleton;

    static void Describe(TypeBuilder<SceneSingleton>& type) {
        type.Namespace("Corvane.Modules.Utils.Singletons.Runtime.SceneBound").template Base<Component>();
        type.Field("_keepAlive", &SceneSingleton::_keepAlive).Attribute(SingletonAttribute());
    }

protected:
    SceneSingleton() = default;

    void InitializeInternal(Handle<T> instance) override {
        {
            const std::scoped_lock lock(InstanceLock);
            if (instance && instance.GetObject() != this) {
                Destroy(*this);
            }
            if (_keepAlive) {
                SceneObject& container = SingletonUtility::GetSingletonContainer().Owner();
                if (&instance->Owner() != &container) {
                    instance->Owner().SetParent(container);
                }
            }
        }
        InitializeOverride();
    }

    void OnDestroyInternal() override {
        constexpr std::size_t TransformAndThis = 2;
        OnDestroyOverride();
        SceneObject& holder = this->Owner();
        if (holder.Components().size() <= TransformAndThis && holder.ChildCount() == 0) {
            Destroy(holder);
        }
    }

    virtual void InitializeOverride() {}
    virtual void OnDestroyOverride() {}

private:
    static inline std::recursive_mutex InstanceLock;

    bool _keepAlive = true;
};

} // namespace fennick::foundation
