/*
 * Picks at compile time, by the type that a command returned, how its result reads in the log. A
 * type that fits none of the tests is written as data, so a command can return whatever
 * Document::From accepts.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Document.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>

namespace fennick::console {

/// How the console prints a value that a command returned.
template <class T>
std::string ConsoleText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (std::is_same_v<T, Document>) {
        return value.Text();
    } else if constexpr (requires { value.GetObject(); }) {
        const Object* object = value.GetObject();
        // A handle that is empty, or whose object was destroyed, prints as null.
        return object ? object->Label() : "null";
    } else {
        return Document::From(value).Text();
    }
}

} // namespace fennick::console
