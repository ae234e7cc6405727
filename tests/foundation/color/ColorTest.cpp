/*
 * Checks colours converted to HSV and HSL and back, first against known coordinates and then over
 * a grid of RGB values, followed by clamping and random colours. The two hues differ in scale: HSV
 * counts degrees up to 360, HSL counts a full turn as 1.
 */
#include "foundation/color/ColorExtensions.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

using ColorTest = EngineTest;

Vector4 Channels(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

TEST_F(ColorTest, KnownColoursHaveTheirCoordinates) {
    struct Case {
        Color color;
        Vector3 hsv;
        Vector3 hsl;
    };
    // For (0.4, 0.6, 0.8) the HSV saturation is (0.8 - 0.4) / 0.8 = 0.5, and hue 210 equals 7/12
    // of a turn. Greys and black have no hue and must give 0 for it.
    const Case cases[] = {{{1, 0, 0}, {0, 1, 1}, {0, 1, 0.5f}},
                          {{0.5f, 0.5f, 0}, {60, 1, 0.5f}, {1.0f / 6, 1, 0.25f}},
                          {{0.4f, 0.6f, 0.8f}, {210, 0.5f, 0.8f}, {7.0f / 12, 0.5f, 0.6f}},
                          {{1, 0, 0.5f}, {330, 1, 1}, {11.0f / 12, 1, 0.5f}},
                          {{0.3f, 0.3f, 0.3f}, {0, 0, 0.3f}, {0, 0, 0.3f}},
                          {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
    for (const Case& each : cases) {
        const HSV hsv = ToHsv(each.color);
        const HSL hsl = ToHsl(each.color);
        EXPECT_THAT(Vector3(hsv.Hue(), hsv.Saturation(), hsv.Value()), IsNear(each.hsv));
        EXPECT_THAT(Vector3(hsl.H, hsl.S, hsl.L), IsNear(each.hsl));
    }
}

TEST_F(ColorTest, AColourComesBackButForItsAlpha) {
    for (int i = 0; i < 6 * 6 * 6; ++i) {
        // The index is read as three base-6 digits, so each channel takes 0, 0.2 and so on up to
        // 1. Alpha goes in as 0.5 and comes back as 1, since neither form carries it.
        const Vector3 rgb = Vector3(i % 6, i / 6 % 6, i / 36) / 5.0f;
        const Color color{rgb.x, rgb.y, rgb.z, 0.5f};
        ASSERT_THAT(Channels(ToHsv(color).GetColor()), IsNear(Vector4(rgb, 1)));
        ASSERT_THAT(Channels(ToHsl(color).ToColor()), IsNear(Vector4(rgb, 1)));
    }
}

TEST_F(ColorTest, TheEndOfTheHueCircleIsRed) {
    // All three inputs are out of range and get clamped. Hue 360 stays 360 and must still convert
    // to the same red as hue 0.
    const HSV clamped(400, 2, 2);
    EXPECT_EQ(clamped.Hue(), 360);
    EXPECT_EQ(clamped.GetColor(), (Color{1, 0, 0}));
}

TEST_F(ColorTest, RandomColoursKeepAboveTheirFloor) {
    for (int i = 0; i < 50; ++i) {
        const Color color = MakeRandomColor(Color::Clear(), 0.25f);
        EXPECT_THAT((std::array{color.r, color.g, color.b, color.a}), Each(AllOf(Ge(0.25f), Le(1))));
    }
}

} // namespace
} // namespace fennick
