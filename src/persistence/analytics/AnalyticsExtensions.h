#pragma once

#include "engine/data/TypeBuilder.h"

namespace fennick::persistence {

/// Labels a text constant as the key of a tracked variable. Nothing reads it while the game runs.
class TrackableAttribute {
public:
    explicit TrackableAttribute(std::string key) : _customName(std::move(key)) {}

    const std::string& CustomName() const { return _customName; }

private:
    std::string _customName;
};

/// A tracked variable's key made from a member of a class: the class's full name, a dot, and the member's name.
template <class T>
std::string GetMemberKey(std::string_view nameOfVariable) {
    return TypeOf<T>().FullName() + "." + std::string(nameOfVariable);
}

/// The same; the object only picks `T`.
template <class T>
std::string GetMemberKey(const T& /*variable*/, std::string_view nameOfVariable) {
    return GetMemberKey<T>(nameOfVariable);
}

} // namespace fennick::persistence
