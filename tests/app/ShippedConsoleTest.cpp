#include "app/Install.h"
#include "console/overlay/ConsoleWindow.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Application.h"
#include "support/EngineTest.h"

namespace fennick::app {
namespace {

using namespace testing;

/// The whole game as it ships, with only its own assets.
class ShippedConsoleTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }
    void Install(Engine& engine, TypeRegistry&) override { app::Install(engine); }
};

TEST_F(ShippedConsoleTest, TheGameHasTheConsoleInFrontOfEverythingInDevelopmentBuildsOnly) {
    Restart("Scenes/Game");
    Step();
    const auto windows = World::Get().FindAll<console::ConsoleWindow>(Search::All);
    if (!Application::IsDevelopmentBuild) {
        EXPECT_THAT(windows, IsEmpty());
        return;
    }
    ASSERT_THAT(windows, SizeIs(1));
    // In front of the splash that covers a level while it loads, and of the popups.
    const Handle<Canvas> console = Canvas::FindRoot(windows.front()->Owner());
    ASSERT_TRUE(console);
    for (const Handle<Canvas>& canvas : World::Get().FindAll<Canvas>(Search::All)) {
        if (canvas != console && Canvas::FindRoot(canvas->Owner()) == canvas && canvas->FillsScreen()) {
            EXPECT_GT(console->SortOrder(), canvas->SortOrder()) << canvas->Owner().Label();
        }
    }
}

} // namespace
} // namespace fennick::app
