/*
 * Indexes described types by C++ type, full name and short name, and uses these to turn a record's
 * "type" into a class. It stores pointers, so each `TypeInfo` must outlive the registry. Reading
 * looks up the name, then narrows the matches to concrete kinds of the wanted base until one is
 * left.
 */
#include "engine/data/TypeRegistry.h"

#include <fmt/core.h>

namespace fennick::inline engine {

void TypeRegistry::Add(const TypeInfo& type) {
    if (Find(*type.id)) {
        return;
    }
    // The full name goes in first, so a clash throws before the other indexes change.
    if (!_byFullName.emplace(type.FullName(), &type).second) {
        throw InvalidOperationError("Two types are named " + type.FullName());
    }
    _types.push_back(&type);
    _byId.emplace(*type.id, &type);
    _byName.emplace(type.name, &type);
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id) const {
    const auto found = _byId.find(id);
    return found != _byId.end() ? found->second : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::Named(std::string_view name) const {
    // A full name wins outright: a "Door" without a namespace hides "Shop.Door" from the short
    // name.
    if (const auto found = _byFullName.find(name); found != _byFullName.end()) {
        return {found->second};
    }
    std::vector<const TypeInfo*> types;
    for (auto [each, end] = _byName.equal_range(name); each != end; ++each) {
        types.push_back(each->second);
    }
    return types;
}

const TypeInfo& detail::RegisteredType(const std::type_info& id) {
    const TypeInfo* type = TypeRegistry::Get().Find(id);
    if (!type) {
        throw InvalidOperationError(ShortName(id) + " is not a registered type");
    }
    return *type;
}

const TypeInfo& detail::ReadType(const DataReader& record, const TypeInfo& base, const TypeInfo& fallback) {
    if (!fallback.IsAbstract() && !record.Find("type")) {
        return fallback; // NOLINT(bugprone-return-const-ref-from-parameter): types live in the registry
    }
    const DataReader name = record.Require("type");
    auto types = TypeRegistry::Get().Named(name.Text());
    if (types.empty()) {
        name.Expected("the name of a registered type");
    }
    // Filtering comes before counting, so a short name shared by two types is ambiguous only if
    // both would fit here.
    std::erase_if(types, [&](const TypeInfo* type) { return type->IsAbstract() || !type->IsA(base); });
    if (types.empty()) {
        name.Expected("a concrete kind of " + base.name);
    }
    if (types.size() > 1) {
        name.Expected(fmt::format("a full name, such as {} or {}", types[0]->FullName(), types[1]->FullName()));
    }
    return *types.front();
}

void detail::WriteTyped(const TypeInfo& type, const void* object, const DataWriter& data) {
    // The full name is unique in the registry, so reading it back cannot be ambiguous.
    data.Member("type").Text(type.FullName());
    type.WriteFields(object, data);
}

} // namespace fennick::inline engine
