#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace fennick::inline engine {

/// A C++ type's name without its namespaces.
std::string ShortName(const std::type_info& type);

/// Enum members are found by name while their values lie in 0 to this, exclusive.
inline constexpr int NamedEnumValues = 128;

namespace detail {

// The compiler spells a member as "Type::Member" and any other value as "(Type)7".
template <auto Value>
consteval std::string_view MemberName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto MemberNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array<std::string_view, NamedEnumValues>{MemberName<static_cast<E>(Values)>()...};
}(std::make_integer_sequence<int, NamedEnumValues>());

} // namespace detail

/// An `enum class`.
template <class E>
concept Enum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

/// The member's name, or an empty text for a value that names none. Allocates nothing.
template <Enum E>
constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < NamedEnumValues ? detail::MemberNames<E>[index] : std::string_view();
}

template <Enum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int value = 0; value < NamedEnumValues && !name.empty(); ++value) {
        if (detail::MemberNames<E>[value] == name) {
            return static_cast<E>(value);
        }
    }
    return std::nullopt;
}

} // namespace fennick::inline engine
