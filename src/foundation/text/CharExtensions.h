#pragma once

namespace fennick::foundation {

/// Unicode's white space, which takes in the no-break space.
bool IsWhitespace(char32_t value);

/// Despite the name, what this adds is the zero-width space.
bool IsWhitespaceOrNonBreakingSpace(char32_t value);

// Case is the same whatever language the device is set to.

char32_t ToUpper(char32_t value);
char32_t ToLower(char32_t value);
bool EqualsCaseInsensitive(char32_t value, char32_t other);

} // namespace fennick::foundation
