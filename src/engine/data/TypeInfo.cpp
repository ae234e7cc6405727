/*
 * Reads, writes and copies described objects through untyped pointers: a field's `locate` finds
 * the member and its `ValueType` does the work. `Inherit` flattens a base's description into the
 * derived one, wrapping each function so that it upcasts first, which spares the other methods
 * from climbing the hierarchy. It copies the lists as they stand at the call, so a base must be
 * fully described before it is inherited.
 */
#include "engine/data/TypeInfo.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace fennick::inline engine {
namespace {

[[noreturn]] void FailOnUnknownField(const TypeInfo& type, const DataReader& data) {
    std::vector<std::string_view> names;
    names.reserve(type.fields.size());
    for (const FieldInfo& field : type.fields) {
        names.emplace_back(field.name);
    }
    data.Fail(names.empty()
                  ? fmt::format("{} has no fields", type.name)
                  : fmt::format("{} has no such field; expected one of {}", type.name, fmt::join(names, ", ")));
}

} // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    // One level is enough, because `bases` also holds the bases of bases. Types are compared by
    // address.
    return this == &other || std::ranges::any_of(bases, [&](const BaseInfo& base) { return base.type == &other; });
}

void* TypeInfo::CreateAs(const TypeInfo& base) const {
    if (IsAbstract() || !IsA(base)) {
        throw InvalidOperationError(fmt::format("{} is not described as a concrete {}", name, base.name));
    }
    // `create` points at the whole object, and the base part may lie at another address, so the
    // pointer is adjusted. The check above ensures that the search finds an entry.
    return this == &base ? create() : std::ranges::find(bases, &base, &BaseInfo::type)->upcast(create());
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found != fields.end() ? &*found : nullptr;
}

void TypeInfo::ReadFields(void* object, const DataReader& data) const {
    for (const auto& [member, value] : data.Members()) {
        if (const FieldInfo* field = FindField(member)) {
            // Fields that the record leaves out are not touched. An unknown member fails in
            // authored data but is skipped in a save.
            field->type->read(field->locate(object), value);
        } else if (data.Mode() == ReadMode::Authored && member != "type") {
            FailOnUnknownField(*this, value);
        }
    }
    // Checks wait until the record's fields are all in, since they may compare several. Whatever
    // they throw is reported again with the record's place.
    for (const auto& check : afterRead) {
        try {
            check(object);
        } catch (const std::exception& error) {
            data.Fail(error.what());
        }
    }
}

void TypeInfo::ReadRecord(void* object, const DataReader& data) const {
    // `ReadFields` lets "type" pass, but here it could choose nothing, so authored data may have
    // it only where the class has a field of that name.
    if (const auto stray = data.Find("type"); stray && data.Mode() == ReadMode::Authored && !FindField("type")) {
        FailOnUnknownField(*this, *stray);
    }
    ReadFields(object, data);
}

void TypeInfo::WriteFields(const void* object, const DataWriter& data) const {
    for (const FieldInfo& field : fields) {
        field.type->write(field.locate(const_cast<void*>(object)), data.Member(field.name));
    }
}

void TypeInfo::CopyFields(void* to, const void* from, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        field.type->copy(field.locate(to), field.locate(const_cast<void*>(from)), copies);
    }
}

void TypeInfo::Inherit(const TypeInfo& base, const Upcast& upcast) {
    // Captures by value, since the wrappers outlive this call. If C extends B and B extends A, the
    // upcast from C to A runs C to B, then B to A.
    const auto through = [&](const auto& function) {
        return [upcast, function](void* object, auto... rest) { return function(upcast(object), rest...); };
    };

    bases.push_back({&base, upcast});
    for (const BaseInfo& further : base.bases) {
        bases.push_back({further.type, through(further.upcast)});
    }
    for (const FieldInfo& field : base.fields) {
        // The original declarer is kept, so `AddField` can recognise a field that arrives by two
        // routes.
        AddField({field.name, field.type, field.declarer, through(field.locate)});
    }
    for (const OperationInfo& operation : base.operations) {
        operations.push_back({operation.name, operation.parameter, through(operation.invoke)});
    }
    for (const auto& check : base.afterRead) {
        afterRead.emplace_back(through(check));
    }
    requirements.insert(requirements.end(), base.requirements.begin(), base.requirements.end());
    // `FindAttribute` searches from the back, so attributes added after this call win over
    // inherited ones.
    attributes.insert(attributes.end(), base.attributes.begin(), base.attributes.end());
}

void TypeInfo::AddField(FieldInfo field) {
    const FieldInfo* known = FindField(field.name);
    if (!known) {
        fields.push_back(std::move(field));
    } else if (known->declarer != field.declarer || field.declarer == this) {
        throw InvalidOperationError(fmt::format("{} has two fields named {}", name, field.name));
    }
}

void Expect(bool holds, std::string_view what) {
    if (!holds) {
        throw DataError(fmt::format("expected {}", what));
    }
}

} // namespace fennick::inline engine
