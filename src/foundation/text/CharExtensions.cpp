#include "foundation/text/CharExtensions.h"

#include <locale>
#include <stdexcept>

namespace fennick::foundation {

namespace {

/// On a system without the neutral Unicode locale, only ASCII letters have case.
const std::locale& NeutralLocale() {
    static const std::locale locale = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return locale;
}

} // namespace

bool IsWhitespace(char32_t value) {
    constexpr std::u32string_view Others = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (value >= U'\t' && value <= U'\r') || (value >= U'\u2000' && value <= U'\u200A') ||
           Others.find(value) != std::u32string_view::npos;
}

bool IsWhitespaceOrNonBreakingSpace(char32_t value) {
    return IsWhitespace(value) || value == U'\u200B';
}

char32_t ToUpper(char32_t value) {
    return std::toupper(static_cast<wchar_t>(value), NeutralLocale());
}

char32_t ToLower(char32_t value) {
    return std::tolower(static_cast<wchar_t>(value), NeutralLocale());
}

bool EqualsCaseInsensitive(char32_t value, char32_t other) {
    return ToUpper(value) == ToUpper(other);
}

} // namespace fennick::foundation
