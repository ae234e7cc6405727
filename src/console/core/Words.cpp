/*
 * Reads numbers and folds case without the locale, so that a word means the same whatever the
 * system's language.
 */
#include "console/core/Words.h"

#include <charconv>

namespace fennick::console {

std::optional<int> ReadInteger(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // With a 32-bit int, 2147483648 is out of range and gives nothing; so does 12x, where reading
    // stops before the x.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

} // namespace fennick::console
