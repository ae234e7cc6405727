#pragma once

#include <string>
#include <string_view>

namespace fennick::inline engine {

/// Takes the first character off a text that is not empty. A byte that is not valid UTF-8 comes out by itself, as a
/// code in 0xDC80 to 0xDCFF: no character has one, and `EncodeUtf8` turns it back into the byte.
char32_t TakeCharacter(std::string_view& text);

bool IsStrayByte(char32_t code);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

} // namespace fennick::inline engine
