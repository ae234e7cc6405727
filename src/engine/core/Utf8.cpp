/*
 * Converts between UTF-8 and code points so that malformed input survives the round trip: a byte
 * that belongs to no valid sequence becomes a code of its own, which encoding turns back into that
 * byte.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace fennick::inline engine {
namespace {

// Stray bytes land on 0xDC80 to 0xDCFF, surrogates that no valid character uses.
constexpr char32_t StrayBytes = 0xDC00;

std::size_t EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

bool IsCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

} // namespace

// The text must not be empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));

    // For C3 A9 the length is 2, the lead gives 3, and 3 << 6 | 0x29 makes 0xE9.
    char32_t code = lead & (0x7F >> length);
    std::size_t read = 1;
    for (; read < length && read < text.size() && (text[read] & 0xC0) == 0x80; ++read) {
        code = code << 6 | (text[read] & 0x3F);
    }

    // Refuses lone continuation bytes, cut-off sequences, surrogates and overlong forms: C0 80
    // decodes to 0, which needs one byte, not two.
    if (length > 1 && read == length && EncodedLength(code) == length && IsCharacter(code)) {
        text.remove_prefix(length);
        return code;
    }
    // Gives up one byte only, so decoding resumes at the very next.
    text.remove_prefix(1);
    return length == 0 ? lead : StrayBytes + lead;
}

bool IsStrayByte(char32_t code) {
    return code >= StrayBytes + 0x80 && code <= StrayBytes + 0xFF;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> LeadMarks = {0x00, 0xC0, 0xE0, 0xF0};

    std::string text;
    text.reserve(characters.size());
    for (const char32_t code : characters) {
        if (IsStrayByte(code)) {
            text += static_cast<char>(code - StrayBytes);
            continue;
        }
        std::size_t following = EncodedLength(code) - 1;
        text += static_cast<char>(LeadMarks[following] | code >> (6 * following));
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
        }
    }
    return text;
}

} // namespace fennick::inline engine
