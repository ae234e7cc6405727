#pragma once

#include "engine/data/Codec.h"

#include <any>
#include <functional>
#include <ranges>
#include <span>
#include <string>
#include <vector>

// Every `void*` here points at a whole object of the type that the `TypeInfo` describes.

namespace fennick::inline engine {

using Upcast = std::function<void*(void* object)>;

struct BaseInfo {
    const TypeInfo* type;
    Upcast upcast;
};

/// A member that data can set.
struct FieldInfo {
    std::string name;
    const ValueType* type;
    const TypeInfo* declarer;
    std::function<void*(void* object)> locate;
};

/// A method that data can wire an event to.
struct OperationInfo {
    std::string name;
    /// Null when it takes no argument.
    const ValueType* parameter;
    std::function<void(void* object, const void* argument)> invoke;
};

/// Makes an asset of a file that is not JSON.
struct Importer {
    std::string extension;
    std::function<void(void* asset, std::span<const std::byte> file)> read;
};

/// What the engine knows of a class: the one description behind loading, copying, saving, wired events and the
/// console. `TypeOf<T>()` makes it from the class's `Describe`. The lists include what the bases declare.
struct TypeInfo {
    std::string FullName() const { return nameSpace.empty() ? name : nameSpace + "." + name; }
    bool IsAbstract() const { return create == nullptr; }
    bool IsA(const TypeInfo& other) const;

    /// Makes an object, for the caller to own, and points at the part of it that is a `base`.
    void* CreateAs(const TypeInfo& base) const;

    const FieldInfo* FindField(std::string_view fieldName) const;

    template <class Attribute>
    const Attribute* FindAttribute() const {
        for (const std::any& each : std::views::reverse(attributes)) {
            if (const auto* attribute = std::any_cast<Attribute>(&each)) {
                return attribute;
            }
        }
        return nullptr;
    }

    /// Reads a record's members into the fields of those names. A member "type" is for whoever chose the class.
    void ReadFields(void* object, const DataReader& data) const;

    /// The same for a record held by value, whose class nobody chooses.
    void ReadRecord(void* object, const DataReader& data) const;
    void WriteFields(const void* object, const DataWriter& data) const;
    void CopyFields(void* to, const void* from, const CopyMap& copies) const;

    /// Takes on the fields, operations, requirements, checks and attributes of a base.
    void Inherit(const TypeInfo& base, const Upcast& upcast);
    void AddField(FieldInfo field);

    const std::type_info* id = nullptr;
    std::string name;
    std::string nameSpace;
    void* (*create)() = nullptr;

    std::vector<BaseInfo> bases;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// Functions, because two components may require each other.
    std::vector<const TypeInfo& (*)()> requirements;
    std::vector<std::function<void(void* object)>> afterRead;
    std::vector<std::any> attributes;
    std::vector<Importer> importers;
};

/// For an `AfterRead` check: unless `holds`, the load fails with "expected <what>" and the record's place.
void Expect(bool holds, std::string_view what);

} // namespace fennick::inline engine
