/*
 * Checks that a resize replaces both the usable area and the orientation the screen was told
 * before, and that the SDK level a system reports is what makes it mobile.
 */
#include "engine/device/Screen.h"

#include "support/EngineTest.h"

namespace fennick {
namespace {

using ScreenTest = EngineTest;

TEST_F(ScreenTest, AResizedSurfaceIsSafeAllOverAndHeldAsItsShapeSays) {
    Screen& screen = Screen::Get();
    screen.SetSafeArea({{0, 40}, {540, 900}});
    screen.SetOrientation(ScreenOrientation::PortraitUpsideDown);
    // Neither setting lives on: the area grows to the full 1280 by 720, and a width above the
    // height means landscape.
    screen.Resize({1280, 720});
    EXPECT_EQ(screen.SafeArea(), (Rect{{0, 0}, {1280, 720}}));
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(IsLandscape(screen.Orientation()));

    // A square counts as portrait.
    screen.Resize({600, 600});
    EXPECT_EQ(screen.Orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(IsLandscape(ScreenOrientation::PortraitUpsideDown));
    EXPECT_TRUE(IsLandscape(ScreenOrientation::LandscapeRight));
}

TEST_F(ScreenTest, OnlyAPhoneSystemIsMobile) {
    struct Phone final : OperatingSystem {
        std::optional<int> SdkLevel() const override { return 30; }
    };
    EXPECT_FALSE(OperatingSystem::Get().IsMobile());
    EXPECT_TRUE(Phone().IsMobile());
}

} // namespace
} // namespace fennick
