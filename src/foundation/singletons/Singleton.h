#pragma once

#include "engine/core/Static.h"
#include "engine/data/TypeBuilder.h"
#include "foundation/singletons/SingletonAttribute.h"

namespace fennick::foundation {

/// One plain `T` for the run, made when it is first asked for.
template <class T>
class Singleton {
public:
    using Family = Singleton;

    static void Describe(TypeBuilder<Singleton>& type) {
        type.Namespace("Corvane.Modules.Utils.Singletons.Runtime.Core").Attribute(SingletonAttribute());
    }

    static T& Instance() { return *_instance; }

protected:
    Singleton() = default;

private:
    static inline Static<T> _instance;
};

} // namespace fennick::foundation
