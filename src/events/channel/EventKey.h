#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Names.h"

#include <charconv>

namespace fennick::events {

/// A parameter that takes a key as a text or as an enum member, and allocates nothing. A member stands for its
/// name, and a value that names no member for its number.
class EventKey {
public:
    EventKey(std::string_view text) : _text(text) {}
    EventKey(const std::string& text) : _text(text) {}
    EventKey(const char* text) : _text(text ? text : throw ArgumentError("An event needs a key")) {}

    template <Enum E>
    EventKey(E member) : _text(EnumName(member)) {
        if (_text.empty()) {
            const auto number = static_cast<std::underlying_type_t<E>>(member);
            _text = {_digits.data(), std::to_chars(_digits.begin(), _digits.end(), number).ptr};
        }
    }

    EventKey(const EventKey&) = delete;
    EventKey& operator=(const EventKey&) = delete;

    std::string_view Text() const { return _text; }

private:
    std::string_view _text;
    std::array<char, 20> _digits{};
};

} // namespace fennick::events
