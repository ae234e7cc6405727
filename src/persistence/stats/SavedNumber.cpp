/*
 * Stores numbers in the save as text and reads them back. Loading parses strictly, and falls back
 * to the caller's default when the saved text is refused.
 */
#include "persistence/stats/SavedNumber.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "persistence/saving/SaveManager.h"

#include <charconv>
#include <cmath>

namespace fennick::persistence {

std::string FormatSavedNumber(double value) {
    return fmt::format("{}", value);
}

double ParseSavedNumber(std::string_view text, std::string_view key) {
    std::string_view digits = text;
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) {
        digits.remove_prefix(1);
    }
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) {
        digits.remove_suffix(1);
    }
    // `from_chars` takes a minus sign but no plus, so "+5" is read as "5".
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // `end` must reach the last character, or "12abc" would pass as 12. `from_chars` also accepts
    // "inf" and "nan", which the last test turns away.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        throw DataError(fmt::format("{}: \"{}\" is not a number", key, text));
    }
    return value;
}

double LoadNumberFromText(std::string_view key, const char* defaultText) {
    const std::string text = SaveManager::Load(key, std::string(defaultText));
    try {
        return ParseSavedNumber(text, key);
    } catch (const DataError& error) {
        // A damaged entry must not stop the game that counts on it: it counts again from the default, and the next
        // write replaces it.
        Log::Error("{}; {} is read in its place", error.what(), defaultText);
        // This parse is outside the `try`, so a default that is no number throws to the caller.
        return ParseSavedNumber(defaultText, key);
    }
}

void SaveNumberAsText(std::string_view key, double value) {
    SaveManager::Save(key, FormatSavedNumber(value));
}

} // namespace fennick::persistence
