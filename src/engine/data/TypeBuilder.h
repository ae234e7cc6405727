#pragma once

#include "engine/data/MathCodecs.h"
#include "engine/data/TypeInfo.h"

namespace fennick::inline engine {

template <class T>
const TypeInfo& TypeOf();

/// What a class's public `static void Describe(TypeBuilder<T>&)` tells the engine through:
///
///     type.Base<Building>().Field("_disableObjects", &KeyBuilding::_disableObjects);
///
/// `Component` and `DataAsset` need not be named as bases. A subclass that adds nothing needs no `Describe`.
template <class T>
class TypeBuilder {
public:
    /// Replaces the name that data uses, which is the class's own.
    TypeBuilder& Name(std::string name) {
        _type.name = std::move(name);
        return *this;
    }

    /// The dotted namespace in front of the full name.
    TypeBuilder& Namespace(std::string nameSpace) {
        _type.nameSpace = std::move(nameSpace);
        return *this;
    }

    /// Keeps data from creating the class, though C++ could.
    TypeBuilder& Abstract() {
        _type.create = nullptr;
        return *this;
    }

    /// A base whose description this one extends, or an interface by which a polymorphic field may hold it.
    template <class Parent>
    TypeBuilder& Base() {
        _type.Inherit(TypeOf<Parent>(), [](void* object) -> void* { return static_cast<Parent*>(&Self(object)); });
        return *this;
    }

    template <class Value, class Class>
    TypeBuilder& Field(std::string name, Value Class::* member) {
        _type.AddField({std::move(name), &ValueTypeOf<Value>, &_type,
                        [member](void* object) -> void* { return &(Self(object).*member); }});
        return *this;
    }

    /// A method without parameters, or a function of the object, that events can be wired to.
    template <std::invocable<T&> Function>
    TypeBuilder& Operation(std::string name, Function function) {
        _type.operations.push_back(
            {std::move(name), nullptr, [function](void* object, const void*) { std::invoke(function, Self(object)); }});
        return *this;
    }

    /// The same with one parameter. For a lambda, name its type: `Operation<int>(...)`.
    template <class Argument, std::invocable<T&, const Argument&> Function>
    TypeBuilder& Operation(std::string name, Function function) {
        _type.operations.push_back(
            {std::move(name), &ValueTypeOf<Argument>, [function](void* object, const void* value) {
                 std::invoke(function, Self(object), *static_cast<const Argument*>(value));
             }});
        return *this;
    }

    template <class Result, class Class, class Argument>
    TypeBuilder& Operation(std::string name, Result (Class::*method)(Argument)) {
        return Operation<std::remove_cvref_t<Argument>>(std::move(name), std::mem_fn(method));
    }

    /// A component that must be on the same object, and is added when it is not.
    template <class Required>
    TypeBuilder& Requires() {
        _type.requirements.push_back(&TypeOf<Required>);
        return *this;
    }

    /// Runs each time a record has been read, to check it (see `Expect`) or to work out more from it. Copies do
    /// not run it, and other components of the same file may not have been read yet.
    template <std::invocable<T&> Function>
    TypeBuilder& AfterRead(Function function) {
        _type.afterRead.emplace_back([function](void* object) { std::invoke(function, Self(object)); });
        return *this;
    }

    /// Any value that labels this class and its subclasses.
    TypeBuilder& Attribute(std::any attribute) {
        _type.attributes.push_back(std::move(attribute));
        return *this;
    }

    /// Lets a file with this extension (".png") be an asset of this class. `read` throws on a bad file.
    TypeBuilder& Imports(std::string extension, void (T::*read)(std::span<const std::byte>)) {
        _type.importers.push_back(
            {std::move(extension), [read](void* asset, auto file) { (Self(asset).*read)(file); }});
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    TypeBuilder() {
        _type.id = &typeid(T);
        _type.name = ShortName(typeid(T));
        if constexpr (std::is_default_constructible_v<T>) {
            _type.create = []() -> void* { return new T(); };
        }
        if constexpr (requires { requires !std::is_same_v<T, typename T::Family>; }) {
            Base<typename T::Family>();
        }
        if constexpr (requires { &T::Describe; }) {
            Follow(&T::Describe);
        }
    }

    void Follow(void (*describe)(TypeBuilder&)) { describe(*this); }

    template <class Parent>
    void Follow(void (*)(TypeBuilder<Parent>&)) {
        Base<Parent>();
    }

    static T& Self(void* object) { return *static_cast<T*>(object); }

    TypeInfo _type;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeBuilder<T> builder;
    return builder._type;
}

/// A new object of `type`, which must be concrete and described as a `T`.
template <class T>
std::unique_ptr<T> CreateAs(const TypeInfo& type) {
    return std::unique_ptr<T>(static_cast<T*>(type.CreateAs(TypeOf<T>())));
}

/// A described class held by value: a record of its fields.
template <class T>
    requires requires { &T::Describe; }
struct Codec<T> {
    static void Read(T& record, const DataReader& data) { TypeOf<T>().ReadRecord(&record, data); }

    static void Write(const T& record, const DataWriter& data) {
        data.BeginRecord();
        TypeOf<T>().WriteFields(&record, data);
    }

    static void Copy(T& to, const T& from, const CopyMap& copies) { TypeOf<T>().CopyFields(&to, &from, copies); }
};

namespace detail {

const TypeInfo& RegisteredType(const std::type_info& id);

/// The class that a record's "type" names, which must be a concrete `base`; `fallback` when it names none.
const TypeInfo& ReadType(const DataReader& record, const TypeInfo& base, const TypeInfo& fallback);
void WriteTyped(const TypeInfo& type, const void* object, const DataWriter& data);

} // namespace detail

/// A polymorphic field: null, or a record whose "type" picks a registered subclass. Naming the class that the field
/// already holds, or none, changes that object's fields in place.
template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& value, const DataReader& data) {
        if (data.IsNull()) {
            value.reset();
            return;
        }
        const TypeInfo& held = value ? TypeOfValue(*value) : TypeOf<T>();
        const TypeInfo& type = detail::ReadType(data, TypeOf<T>(), held);
        if (!value || &type != &held) {
            value = CreateAs<T>(type);
        }
        type.ReadFields(dynamic_cast<void*>(value.get()), data);
    }

    static void Write(const std::unique_ptr<T>& value, const DataWriter& data) {
        if (value) {
            detail::WriteTyped(TypeOfValue(*value), dynamic_cast<const void*>(value.get()), data);
        }
    }

    static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, const CopyMap& copies) {
        to.reset();
        if (from) {
            const TypeInfo& type = TypeOfValue(*from);
            to = CreateAs<T>(type);
            type.CopyFields(dynamic_cast<void*>(to.get()), dynamic_cast<const void*>(from.get()), copies);
        }
    }

private:
    static const TypeInfo& TypeOfValue(const T& value) {
        return typeid(value) == typeid(T) ? TypeOf<T>() : detail::RegisteredType(typeid(value));
    }
};

} // namespace fennick::inline engine
