#pragma once

#include "engine/core/Service.h"
#include "engine/data/TypeBuilder.h"

#include <typeindex>

namespace fennick::inline engine {

/// The classes that data may name: components, assets and the values of polymorphic fields. Each library adds its
/// own in one `RegisterTypes` function, because a static library would drop a class that registered itself.
class TypeRegistry : public Service<TypeRegistry> {
public:
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }

    void Add(const TypeInfo& type);

    /// In the order they were added.
    const std::vector<const TypeInfo*>& All() const { return _types; }

    const TypeInfo* Find(const std::type_info& id) const;

    /// The type with that full name or, failing that, every type with that short name.
    std::vector<const TypeInfo*> Named(std::string_view name) const;

private:
    std::vector<const TypeInfo*> _types;
    std::unordered_map<std::type_index, const TypeInfo*> _byId;
    std::map<std::string, const TypeInfo*, std::less<>> _byFullName;
    std::multimap<std::string_view, const TypeInfo*> _byName;
};

} // namespace fennick::inline engine
