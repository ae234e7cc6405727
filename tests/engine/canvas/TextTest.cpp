/*
 * Checks how text is decoded, broken into lines, aligned and shrunk, and where its glyphs come
 * from. Label() shows a text in a centred box of 100 by 60 units and hands back its layout, whose
 * coordinates start from the middle of the box. The last test measures the distance field against
 * the exact formula for a disc.
 */
#include "engine/canvas/Text.h"
#include "CanvasFixture.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/canvas/text/Utf8.h"

namespace fennick {
namespace {

using namespace testing;

class CanvasText : public CanvasFixture {
protected:
    const TextLayout& Label(std::string_view fields) {
        Show(fmt::format(R"({{"name": "Label", "components": [
            {{"type": "AnchoredRect", "anchors": "Center", "size": [100, 60]}}, {{"type": "Text", {}}}]}})",
                         fields));
        return On<Text>("Label").Layout();
    }
};

TEST(Utf8, ReadsWholeCharactersAndSurvivesBrokenOnes) {
    // A lead byte without its follower becomes one U+FFFD and the "z" after it survives. The two
    // bytes cut off at the end become one U+FFFD together, not two.
    const std::string_view text = "aЖ€😀\xD0z\x80\xE2\x82";
    std::u32string read;
    for (std::size_t offset = 0; offset < text.size();) {
        read += ReadUtf8(text, offset);
    }
    EXPECT_TRUE(read == U"aЖ€😀\uFFFDz\uFFFD\uFFFD");
}

TEST_F(CanvasText, BreaksAtSpacesNewlinesAndInsideWordsOnlyWhenItMust) {
    // Empty text still has one line, and so does the blank between two newlines. A word wider than
    // the box is split, but with a minimum size it shrinks onto one line first.
    const std::pair<const char*, int> cases[] = {
        {R"("text": "")", 1},
        {R"("text": "Спасите наш город")", 1},
        {R"("text": "one\n\ntwo")", 3},
        {R"("text": "Спасите наш город", "wrap": true)", 2},
        {R"("text": "mmmmmmmmmmmm", "wrap": true)", 2},
        {R"("text": "mmmmmmmmmmmm", "wrap": true, "minSize": 4)", 1},
    };
    for (const auto& [fields, lines] : cases) {
        EXPECT_EQ(Label(fields).LineCount(), lines) << fields;
    }
}

TEST_F(CanvasText, AlignsShrinksAndFits) {
    EXPECT_THAT(Label(R"("text": "Hi", "align": "TopRight")").Bounds().max, IsNear(Vector2(50, 30)));
    EXPECT_THAT(Label(R"("text": "Hi  ")").Bounds().Center(), IsNear(Vector2(0, 0)));

    EXPECT_EQ(Label(R"("text": "Hi", "minSize": 4)").Run().size, 16);
    // Shrinking stops as soon as the text fits the 100 units, so the width ends just below them.
    // With a minimum of 14 the size stops there instead.
    EXPECT_THAT(Label(R"("text": "A label that is too long", "minSize": 4)").Bounds().Size().x, FloatNear(98, 2));
    EXPECT_EQ(Label(R"("text": "A label that is too long", "minSize": 14)").Run().size, 14);

    const float width = Label(R"("text": "100", "fitContent": true)").Bounds().Size().x;
    On<Text>("Label").SetText("100100");
    Step();
    EXPECT_NEAR(On<AnchoredRect>("Label").Size().x, 2 * width, 0.01);
}

TEST_F(CanvasText, LettersAndIconsComeFromTheFonts) {
    Fonts& fonts = Fonts::Get();
    EXPECT_EQ(fonts.FindGlyph(Font::Bold, ' '), nullptr);
    EXPECT_NE(fonts.FindGlyph(Font::Bold, U'Ж')->box, fonts.FindGlyph(Font::Bold, U'\U0010FFFD')->box);
    EXPECT_NE(fonts.FindGlyph(Font::Icons, fonts.FindIcon("pause").value()), nullptr);
    EXPECT_THAT([&] { Show(R"({"components": [{"type": "Image", "icon": "pawse"}]})"); },
                ThrowsMessage<DataError>(HasSubstr("pawse")));
}

TEST(DistanceField, MeasuresTheWayToADiscsEdge) {
    GreyImage disc = {{80, 80}};
    for (int i = 0; i < 80 * 80; ++i) {
        // The disc has a radius of 24 pixels, and its edge is softened over one pixel. The field
        // is half as large, so the same edge lies at 12.
        const float depth = 24 - glm::distance(Vector2(i % 80, i / 80) + 0.5f, Vector2(40));
        disc.pixels.push_back(static_cast<std::uint8_t>(255 * Clamp01(depth + 0.5f)));
    }
    const GreyImage field = ToDistanceField(disc, 6);
    ASSERT_EQ(field.size, Vector2Int(40));
    for (int i = 0; i < 40 * 40; ++i) {
        const float depth = 12 - glm::distance(Vector2(i % 40, i / 40) + 0.5f, Vector2(20));
        // A byte of 0 means 6 pixels outside, 255 means 6 inside and the middle is the edge. The
        // disc's centre is 12 deep and is therefore clamped to 6.
        ASSERT_NEAR((field.pixels[i] / 255.0 - 0.5) * 12, std::clamp(depth, -6.0f, 6.0f), 0.3) << i;
    }
}

} // namespace
} // namespace fennick
