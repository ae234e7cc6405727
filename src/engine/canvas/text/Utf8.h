#pragma once

#include <string_view>

namespace fennick::inline engine {

/// The character that starts at `offset`, which moves past it. A malformed byte reads as U+FFFD.
char32_t ReadUtf8(std::string_view text, std::size_t& offset);

/// Where the character that ends at `offset` starts.
std::size_t PreviousUtf8(std::string_view text, std::size_t offset);

} // namespace fennick::inline engine
