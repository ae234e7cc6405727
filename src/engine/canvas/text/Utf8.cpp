#include "engine/canvas/text/Utf8.h"

#include <bit>

namespace fennick::inline engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

char32_t ReadUtf8(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (offset == text.size() || !IsContinuation(text[offset])) {
            return Replacement;
        }
        code = code << 6 | (text[offset++] & 0x3F);
    }
    return code;
}

std::size_t PreviousUtf8(std::string_view text, std::size_t offset) {
    while (offset > 0 && IsContinuation(text[--offset])) {
    }
    return offset;
}

std::size_t CountUtf8(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        ReadUtf8(text, offset);
    }
    return count;
}

} // namespace fennick::inline engine
