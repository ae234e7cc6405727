/*
 * Converts the language's own types to and from JSON, and copies them. `DataReader::Read` and
 * `DataWriter::Write` choose a `Codec` by the static type, and the container codecs call back into
 * them for their elements, so nested types resolve one layer at a time. `CopyValue` does the same
 * for copies and hands the same `CopyMap` down through the layers. `ValueTypeOf` puts these
 * operations behind plain function pointers for callers that hold only a `void*`.
 */
#pragma once

#include "engine/core/Names.h"
#include "engine/data/DataReader.h"
#include "engine/data/DataWriter.h"

#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// A `Codec<T>` has
//     static void Read(T&, const DataReader&);
//     static void Write(const T&, const DataWriter&);
//     static void Copy(T& to, const T& from, const CopyMap&);    only where assignment would not do
// Here are those of the language's own types. A class with a `Describe` gets one for nothing (TypeBuilder.h).

namespace fennick::inline engine {

class Object;

/// Which object became which in a copy of a hierarchy, so that references inside it can follow.
using CopyMap = std::unordered_map<const Object*, Object*>;

// The `requires` test picks `Codec<T>::Copy` where there is one and assignment otherwise.
// Containers have a `Copy` so that the map reaches their elements; plain assignment would drop it
// on the way.
template <class T>
void CopyValue(T& to, const T& from, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Copy(to, from, copies); }) {
        Codec<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

/// A `Codec` for code that does not know the type.
struct ValueType {
    const std::type_info& id;
    std::shared_ptr<void> (*create)();
    void (*read)(void* value, const DataReader& data);
    void (*write)(const void* value, const DataWriter& data);
    void (*copy)(void* to, const void* from, const CopyMap& copies);
};

// The casts check nothing, so each pointer passed in must point to exactly a `T`. `new T()`
// value-initialises, so a number starts at zero.
template <class T>
inline constexpr ValueType ValueTypeOf = {
    typeid(T), []() -> std::shared_ptr<void> { return {new T(), [](void* value) { delete static_cast<T*>(value); }}; },
    [](void* value, const DataReader& data) { data.Read(*static_cast<T*>(value)); },
    [](const void* value, const DataWriter& data) { data.Write(*static_cast<const T*>(value)); },
    [](void* to, const void* from, const CopyMap& copies) {
        CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
    }};

template <>
struct Codec<bool> {
    static void Read(bool& value, const DataReader& data) { value = data.Bool(); }
    static void Write(bool value, const DataWriter& data) { data.Bool(value); }
};

// The reader is given the limits of `T`, so the cast cannot change the value. For an 8-bit type,
// 200 fails with "expected a whole number from -128 to 127, found 200".
template <std::signed_integral T>
struct Codec<T> {
    static void Read(T& value, const DataReader& data) {
        value = static_cast<T>(data.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Write(T value, const DataWriter& data) { data.Integer(value); }
};

// `bool` is an unsigned integral type too, but its full specialisation above takes precedence.
template <std::unsigned_integral T>
struct Codec<T> {
    static void Read(T& value, const DataReader& data) {
        value = static_cast<T>(data.Unsigned(std::numeric_limits<T>::max()));
    }
    static void Write(T value, const DataWriter& data) { data.Unsigned(value); }
};

template <>
struct Codec<float> {
    static void Read(float& value, const DataReader& data) { value = data.Float(); }
    static void Write(float value, const DataWriter& data) { data.Float(value); }
};

template <>
struct Codec<double> {
    static void Read(double& value, const DataReader& data) { value = data.Number(); }
    static void Write(double value, const DataWriter& data) { data.Number(value); }
};

template <>
struct Codec<std::string> {
    static void Read(std::string& value, const DataReader& data) { value = data.Text(); }
    static void Write(const std::string& value, const DataWriter& data) { data.Text(value); }
};

/// People write a member's name; saves hold its number.
template <Enum T>
struct Codec<T> {
    // A name is accepted in both modes and a number only from a save. An authored number and an
    // unknown name both end in the error that lists the names.
    static void Read(T& value, const DataReader& data) {
        if (!data.IsText() && data.Mode() == ReadMode::Saved) {
            value = static_cast<T>(data.As<std::underlying_type_t<T>>());
        } else if (const auto member = data.IsText() ? ParseEnum<T>(data.Text()) : std::nullopt) {
            value = *member;
        } else {
            std::string names;
            for (const std::string_view name : detail::MemberNames<T>) {
                // Members with an empty name add neither text nor comma, so "A", "" and "B" give
                // "A, B".
                names.append(names.empty() || name.empty() ? "" : ", ").append(name);
            }
            data.Expected("one of " + names);
        }
    }

    static void Write(T value, const DataWriter& data) { data.Write(static_cast<std::underlying_type_t<T>>(value)); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const DataReader& data) {
        if (data.IsNull()) {
            value.reset();
        } else {
            // A value already present is read over, so what a record leaves out keeps its old
            // content. An empty optional first gets a fresh value.
            data.Read(value ? *value : value.emplace());
        }
    }

    static void Write(const std::optional<T>& value, const DataWriter& data) {
        // An empty optional leaves its node untouched. A new node is null, which `Read` turns back
        // into an empty optional.
        if (value) {
            data.Write(*value);
        }
    }

    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyMap& copies) {
        to.reset();
        if (from) {
            CopyValue(to.emplace(), *from, copies);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& list, const DataReader& data) {
        // Items are gathered aside, so the old list survives if one of them fails, and the new
        // ones replace it rather than being appended.
        std::vector<T> items;
        for (const DataReader& item : data.Items()) {
            items.push_back(item.As<T>());
        }
        list = std::move(items);
    }

    static void Write(const std::vector<T>& list, const DataWriter& data) {
        // Makes an empty vector come out as an empty list; an untouched node would be null, which
        // `Read` refuses.
        data.BeginList();
        for (const auto& item : list) {
            // `T` is named because the elements of a `std::vector<bool>` may be proxies, which the
            // call then converts to `bool`.
            data.Item().Write<T>(item);
        }
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyMap& copies) {
        to.clear();
        to.reserve(from.size());
        for (const auto& original : from) {
            // Copied into a local first, since a `std::vector<bool>` cannot give a `bool&` to one
            // of its elements.
            T item{};
            CopyValue<T>(item, original, copies);
            to.push_back(std::move(item));
        }
    }
};

/// A record where the keys are texts, and otherwise a list of [key, value].
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    using Map = std::map<Key, T, Less>;
    // JSON allows only texts as member names. A map from 3 to true is therefore written as
    // [[3,true]].
    static constexpr bool IsRecord = std::is_same_v<Key, std::string>;

    static void Read(Map& map, const DataReader& data) {
        Map entries;
        if constexpr (IsRecord) {
            for (const auto& [name, value] : data.Members()) {
                value.Read(entries[Key(name)]);
            }
        } else {
            for (const DataReader& entry : data.Items()) {
                const auto pair = entry.Items();
                // Has to be checked before `pair[0]` and `pair[1]` are used below.
                if (pair.size() != 2) {
                    entry.Expected("[key, value]");
                }
                // A key that occurs twice is read over its earlier value, so [[1,5],[1,7]] leaves
                // 7 under 1.
                pair[1].Read(entries[pair[0].As<Key>()]);
            }
        }
        map = std::move(entries);
    }

    static void Write(const Map& map, const DataWriter& data) {
        IsRecord ? data.BeginRecord() : data.BeginList();
        for (const auto& [key, value] : map) {
            if constexpr (IsRecord) {
                data.Member(key).Write(value);
            } else {
                // The entry needs no `BeginList`, because the first `Item` turns its null node
                // into a list. The key is written in full before the value's item is added, as
                // that can move the key in memory.
                const DataWriter entry = data.Item();
                entry.Item().Write(key);
                entry.Item().Write(value);
            }
        }
    }

    static void Copy(Map& to, const Map& from, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) {
            // Keys are copied as they are; only values go through `CopyValue`, each into a newly
            // made element.
            CopyValue(to[key], value, copies);
        }
    }
};

} // namespace fennick::inline engine
