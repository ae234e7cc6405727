/*
 * Steps through UTF-8 text one character at a time, forwards by decoding and backwards by looking
 * for a byte that does not continue another.
 */
#include "engine/canvas/text/Utf8.h"

#include "engine/core/Utf8.h"

namespace fennick::inline engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

char32_t ReadUtf8(std::string_view text, std::size_t& offset) {
    std::string_view rest = text.substr(offset);
    const char32_t code = TakeCharacter(rest);
    offset = text.size() - rest.size();
    if (!IsStrayByte(code)) {
        return code;
    }
    // The rest of a broken sequence is skipped with it, so E2 82 before an A gives one
    // replacement.
    while (offset < text.size() && IsContinuation(text[offset])) {
        ++offset;
    }
    return Replacement;
}

std::size_t PreviousUtf8(std::string_view text, std::size_t offset) {
    while (offset > 0) {
        --offset;
        if (!IsContinuation(text[offset])) {
            break;
        }
    }
    return offset;
}

} // namespace fennick::inline engine
