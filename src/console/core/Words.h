#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fennick::console {

/// The whole text as a decimal `int`, with an optional sign; nothing when it is anything else.
std::optional<int> ReadInteger(std::string_view text);

/// In lower case, letter by letter of the ASCII alphabet.
std::string ToLower(std::string_view text);

} // namespace fennick::console
