#pragma once

#include <string>
#include <string_view>

namespace fennick::persistence {

// Numbers saved as text, in one form on every device whatever its language: a point for the decimals, no grouping.

/// The shortest text that reads back as the same number.
std::string FormatSavedNumber(double value);

/// Throws a `DataError` naming `key` when the text is no number, or no finite one.
double ParseSavedNumber(std::string_view text, std::string_view key);

/// The number saved as text under `key`, or `defaultText` read as one. A saved text that is no number is logged as an
/// error and reads as `defaultText`.
double LoadNumberFromText(std::string_view key, const char* defaultText);
void SaveNumberAsText(std::string_view key, double value);

} // namespace fennick::persistence
