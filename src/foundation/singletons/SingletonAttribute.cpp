#include "foundation/singletons/SingletonAttribute.h"

#include "engine/data/TypeRegistry.h"

namespace fennick::foundation {

std::vector<std::string> SingletonAttribute::GetListOfSingletonClassNames() {
    std::vector<std::string> names;
    for (const TypeInfo* type : TypeRegistry::Get().All()) {
        if (!type->IsAbstract() && type->FindAttribute<SingletonAttribute>()) {
            names.push_back(type->name);
        }
    }
    return names;
}

} // namespace fennick::foundation
