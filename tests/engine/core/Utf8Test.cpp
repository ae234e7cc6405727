#include "engine/core/Utf8.h"

#include <gmock/gmock.h>

namespace fennick {
namespace {

TEST(Utf8Test, CharactersOfEveryLengthGoThereAndBack) {
    EXPECT_EQ(DecodeUtf8("aЖ€😀"), U"aЖ€😀");
    EXPECT_EQ(EncodeUtf8(U"aЖ€😀"), "aЖ€😀");
}

TEST(Utf8Test, MalformedBytesAreKeptOneByOne) {
    // A stray follower, a cut-off character, an overlong "/", a surrogate, a code past the last, and no lead at all.
    for (const std::string_view text :
         {"\x80z", "\xE2\x82", "\xE2z", "\xC0\xAF", "\xED\xB2\x80", "\xF4\x90\x80\x80", "\xFF\x80\x80\x80\x80"}) {
        EXPECT_EQ(DecodeUtf8(text).size(), text.size());
        EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    }
}

} // namespace
} // namespace fennick
