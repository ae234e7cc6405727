#pragma once

#include "foundation/guards/Nullable.h"

#include <string>

namespace fennick::foundation {

// Texts are UTF-8, and every index and count is in characters, not bytes. A search from past the end finds
// nothing, and one from below 0 is an argument error.

bool IsNullOrEmpty(OptionalText value, bool trimSpaces = true);
bool IsNullOrWhiteSpace(OptionalText value);

/// Does not trim, so a text of spaces passes.
bool IsNotNullAndNotEmpty(OptionalText value);
bool IsNotNullAndNotWhiteSpace(OptionalText value);

// To all four of these, a text of white space is as good as none.

std::string Or(OptionalText value, std::string_view fallback);
std::string OrEmpty(OptionalText value);
std::optional<std::string> NullIfEmpty(OptionalText value);
std::optional<std::string> NullIfWhiteSpace(OptionalText value);

/// Occurrences that do not overlap. `substring` must not be empty.
int CountInstancesOf(std::string_view source, std::string_view substring);
int CountInstancesOf(std::string_view source, char32_t character);

[[nodiscard]] std::string ReplaceFirst(std::string_view text, std::string_view search, std::string_view replace,
                                       int startIndex = 0);

/// Replaces each of the characters that `search` lists.
[[nodiscard]] std::string ReplaceAny(std::string_view text, std::string_view search, char32_t replace,
                                     int startIndex = 0);

/// The characters from `startIndex` to `endIndex`, both included.
std::string Snip(std::string_view text, int startIndex, int endIndex);

} // namespace fennick::foundation
