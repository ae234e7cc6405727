/*
 * Writes a tiny image to the asset folder and loads it through Assets, checking size, row order
 * and alpha. It then does the same with damaged copies, which must raise an error naming the file.
 */
#include "engine/render/Texture.h"

#include "engine/data/Assets.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace std::string_view_literals;

using TextureTest = EngineTest;

TEST_F(TextureTest, APngFileIsReadFromTheBottomUpOrRefusedByName) {
    // One pixel wide: red above half-clear blue.
    constexpr auto Png = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01"
                         "\x00\x00\x00\x02\x08\x06\x00\x00\x00\x99\x81\xb6\x27\x00\x00\x00\x10\x49\x44\x41"
                         "\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x44\x0c\xff\x1b\x00\x11\x79\x03\x7e\xda\x0f\x18"
                         "\xc8\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
    // The view carries its length, so the zero bytes within the data are written too.
    WriteFile(AssetFolder() / "Whole.png", Png);
    const Texture& texture = Assets::Get().Load<Texture>("Whole");
    EXPECT_EQ(texture.Size(), Vector2Int(1, 2));
    // Row 0 is the bottom of the picture, so the blue pixel comes first.
    EXPECT_EQ(Pack(texture.Pixel({0, 0})), (PackedColor{0, 0, 255, 128}));
    EXPECT_EQ(Pack(texture.Pixel({0, 1})), (PackedColor{255, 0, 0, 255}));
    EXPECT_THROW(texture.Pixel({1, 0}), ArgumentError);

    // In turn: cut off partway, missing its first byte, and empty.
    for (const std::string_view bytes : {Png.substr(0, 48), Png.substr(1), ""sv}) {
        WriteFile(AssetFolder() / "Broken.png", bytes);
        EXPECT_THAT([] { Assets::Get().Load<Texture>("Broken"); }, ThrowsWith<DataError>("Broken.png"));
    }
}

} // namespace
} // namespace fennick
