#pragma once

#include "engine/data/References.h"

namespace fennick::foundation {

/// A field that data may point only at objects which implement the interface.
template <class InterfaceType>
using RequireInterfaceAttribute = Handle<InterfaceType>;

/// A reference to an engine object of the kind `TObject` that is used through an interface. Data writes it as it
/// does a `Handle`.
template <class TInterface, std::derived_from<Object> TObject = Object>
class InterfaceReference {
public:
    InterfaceReference() = default;

    /// From a `TObject` or a `TInterface`. What is not a `TObject` leaves it empty.
    template <class Target>
        requires std::derived_from<Target, TObject> || std::derived_from<Target, TInterface>
    InterfaceReference(Target* target) : _underlyingValue(dynamic_cast<TObject*>(target)) {}

    /// Empty when the object is gone, or does not implement the interface.
    Handle<TInterface> Value() const { return _underlyingValue.template As<TInterface>(); }
    void SetValue(const Handle<TInterface>& value) { _underlyingValue = value.template As<TObject>(); }

    Handle<TObject> UnderlyingValue() const { return _underlyingValue; }
    void SetUnderlyingValue(const Handle<TObject>& value) { _underlyingValue = value; }

    operator Handle<TInterface>() const { return Value(); }
    explicit operator bool() const { return static_cast<bool>(Value()); }

    /// Throws where `Value` is empty.
    TInterface* operator->() const { return &*Value(); }

private:
    Handle<TObject> _underlyingValue;
};

} // namespace fennick::foundation

namespace fennick::inline engine {

/// A path to an object means the first thing on it that is of the right kind and implements the interface.
template <class TInterface, class TObject>
struct Codec<foundation::InterfaceReference<TInterface, TObject>> {
    using Reference = foundation::InterfaceReference<TInterface, TObject>;

    static void Read(Reference& reference, const DataReader& data) {
        const auto fits = [](const Object& each) { return IsInstance<TObject>(each) && IsInstance<TInterface>(each); };
        reference.SetUnderlyingValue(dynamic_cast<TObject*>(detail::ReadReference(data, fits, typeid(TInterface))));
    }

    static void Write(const Reference& reference, const DataWriter& data) { data.Write(reference.UnderlyingValue()); }

    static void Copy(Reference& to, const Reference& from, const CopyMap& copies) {
        Handle<TObject> target;
        CopyValue(target, from.UnderlyingValue(), copies);
        to.SetUnderlyingValue(target);
    }
};

} // namespace fennick::inline engine
