#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"

// How data refers to objects:
//     "Arm/Hand"            a path from the object that holds the field; "." is that object and ".." its parent
//     "/Camera"             a path from the top of the file: among a scene's roots, or below a template's root
//     "Hand#AudioSource"    that component, where the first one that fits is not the one meant; "#AudioSource[1]"
//                           is the second on the field's own object
//     {"asset": "Shop/Mines"}, or just the path where the field is an `Asset`
//     null                  nothing

namespace fennick::inline engine {

using ObjectTest = bool (*)(const Object&);

template <class T>
bool IsInstance(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// The first to pass `test` of: the object; for a template, its root; for a scene object or root, its components.
Object* PickFrom(Object& object, ObjectTest test);

namespace detail {

/// Everything that a reference could mean, in `PickFrom`'s order. Fails on one that leads nowhere.
std::vector<Object*> ReadCandidates(const DataReader& reference);

Object* ReadReference(const DataReader& data, ObjectTest test, const std::type_info& wanted);

/// `inPlace` is the class of a record written instead of a path, or null where that makes no sense.
Object* ReadAsset(const DataReader& data, ObjectTest test, const std::type_info& wanted, const TypeInfo* inPlace);

void WriteReference(const Object* object, const DataWriter& data);
void WriteAsset(const Object* object, const DataWriter& data);

} // namespace detail

template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& handle, const DataReader& data) {
        handle = dynamic_cast<T*>(detail::ReadReference(data, &IsInstance<T>, typeid(T)));
    }

    static void Write(const Handle<T>& handle, const DataWriter& data) {
        detail::WriteReference(handle.GetObject(), data);
    }

    static void Copy(Handle<T>& to, const Handle<T>& from, const CopyMap& copies) {
        const auto copy = copies.find(from.GetObject());
        to = copy != copies.end() ? Handle<T>(dynamic_cast<T*>(copy->second)) : from;
    }
};

/// Copies share the asset, even a template that names itself.
template <class T>
struct Codec<Asset<T>> {
    static void Read(Asset<T>& asset, const DataReader& data) {
        const TypeInfo* inPlace = nullptr;
        if constexpr (std::is_base_of_v<DataAsset, T>) {
            inPlace = &TypeOf<T>();
        }
        asset = dynamic_cast<T*>(detail::ReadAsset(data, &IsInstance<T>, typeid(T), inPlace));
    }

    static void Write(const Asset<T>& asset, const DataWriter& data) { detail::WriteAsset(asset.GetObject(), data); }
};

} // namespace fennick::inline engine
