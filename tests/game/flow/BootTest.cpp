/*
 * Plays the shipped scenes from the loading screen on, as a player would meet them: first start,
 * first city, a loss, the base, a restart and the next level. The steps build on each other, since
 * coins and progress carry over from one to the next. The second test breaks one file at a time
 * and checks that the loader gives up, naming that file.
 */
#include "../GameFixture.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Application.h"
#include "engine/data/Assets.h"
#include "game/flow/Game.h"
#include "game/flow/LevelsHandler.h"
#include "game/flow/MainLoader.h"
#include "game/screens/PopupsManager.h"
#include "meta/economic/currencies/Currency.h"

namespace fennick::game {
namespace {

using namespace testing;

class BootTest : public GameFixture {};

TEST_F(BootTest, TheLoadingSceneBringsInTheGameAndItsFirstLevel) {
    Restart("Scenes/Loading");
    const Handle<MainLoader> loader = MainLoader::Instance();
    ASSERT_TRUE(loader);
    const Handle<Canvas> canvas = loader->Owner().Find<Canvas>();
    EXPECT_TRUE(canvas->IsEnabled()) << "the loading screen shows while the game comes in";
    // Loading takes an unknown number of frames, so it is stepped up to a limit of 1200. The
    // assertion below reports a loader that never finished.
    for (int frame = 0; frame < 60 * 20 && !loader->IsDone(); ++frame) {
        Step();
    }
    ASSERT_TRUE(loader->IsDone());
    EXPECT_FALSE(canvas->IsEnabled());
    EXPECT_EQ(FindNamed("Percent")->Require<Text>().GetText(), "100%");
    EXPECT_EQ(World::Get().ActiveScene().Name(), "Game");

    const Handle<Game> game = Game::Instance();
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->GetCurrentLevel()) << "a fresh install starts the first city at once";
    EXPECT_EQ(game->GetCurrentLevel()->Owner().Name(), "Level");
    EXPECT_TRUE(game->GetLevelsHandler().IsFirstLevel());
    EXPECT_FALSE(game->GetLevelsHandler().BaseObject());
    EXPECT_EQ(game->CameraTargetSetter(), game->GetCurrentLevel()->CameraFollowSetter());
    // One start reported, not two, and the level ids count from zero.
    ASSERT_THAT(_publisher->starts, SizeIs(1));
    EXPECT_EQ(_publisher->starts[0].levelId, "level_0");

    // The scene's wiring: after the cut scene, the interface shows and the hand points at the middle of the squad
    // button, while the coin skills wait for the tutorial to end.
    const Handle<SceneObject> hud = FindNamed("InGameUI");
    // An empty handle here shows that the interface can't be found while the cut scene lasts; the
    // same lookup succeeds once the event has been invoked.
    EXPECT_FALSE(hud);
    events::EventManager::Invoke(events::LevelEnum::CutSceneEnded);
    ASSERT_TRUE(FindNamed("InGameUI"));
    const Handle<SceneObject> finger = FindNamed("Finger");
    ASSERT_TRUE(finger);
    const SceneObject& squad = *FindNamed("Squad");
    // The expected point is worked out from the button's own rectangle, taken to world space, so
    // the check survives a change of layout or screen size.
    EXPECT_THAT(finger->GetTransform().Position(),
                IsNear(squad.GetTransform().ToWorld(Vector3(squad.Require<AnchoredRect>().Area().Center(), 0))));
    EXPECT_FALSE(FindNamed("Mines")->Require<Button>().IsInteractable());
    EXPECT_FALSE(FindNamed("Helicopter")->Require<Button>().IsInteractable());
    // Ending the level also ends the tutorial's hold on the coin skills.
    events::EventManager::Invoke(events::LevelEnum::EndLevel);
    EXPECT_TRUE(FindNamed("Mines")->Require<Button>().IsInteractable());

    // A loss from its popup: the base, paid, and after a restart the base again with progress and coins kept.
    const int coins = Assets::Get().Load<meta::Currency>("Currencies/Coins").Count();
    // The popup is opened directly, with no battle fought and lost.
    game->GetPopupsManager().OpenPopup(game->GetPopupsManager().LosePopup(), 0.1f);
    RunFor(1);
    TapOn(*FindNamed("RestartButton"));
    RunFor(3);
    ASSERT_TRUE(game->GetLevelsHandler().BaseObject());
    EXPECT_TRUE(FindNamed("StartGamePopup"));
    EXPECT_EQ(Assets::Get().Load<meta::Currency>("Currencies/Coins").Count(), coins + 20);

    // `game` and `loader` belong to the run that ends here, so the code below asks
    // Game::Instance() afresh each time.
    Restart("Scenes/Loading");
    RunFor(3);
    ASSERT_TRUE(Game::Instance());
    EXPECT_TRUE(Game::Instance()->GetLevelsHandler().BaseObject());
    EXPECT_FALSE(Game::Instance()->GetCurrentLevel());
    EXPECT_TRUE(FindNamed("StartGamePopup")) << "the base's start button";
    EXPECT_EQ(Assets::Get().Load<meta::Currency>("Currencies/Coins").Count(), coins + 20);
    // The day's reward, still waiting, lies over the base: a tap collects it and the next closes it.
    TapOn(*FindNamed("DailyReward")->FindChild("Panel")->FindChild("Collect"));
    // 20 from the loss and 50 from the daily reward make 70.
    EXPECT_EQ(Assets::Get().Load<meta::Currency>("Currencies/Coins").Count(), coins + 70);
    TapOn(*FindNamed("DailyReward")->FindChild("Panel")->FindChild("Collect"));
    RunFor(1);
    EXPECT_FALSE(FindNamed("DailyReward"));
    TapOn(*FindNamed("StartGamePopup")->FindChild("Start"));
    RunFor(3);
    ASSERT_TRUE(Game::Instance()->GetCurrentLevel()) << "the next level";
    // The loss did not send the player back to the first city.
    EXPECT_FALSE(Game::Instance()->GetLevelsHandler().IsFirstLevel());
}

// Rather than a loading screen that never ends or a bare screen after it, the game ends and names the file to blame.
TEST_F(BootTest, AGameSceneOrConfigurationThatCannotBeLoadedEndsTheGameWithTheFileToBlame) {
    // Each case has a path, the broken content and the text that must be reported. A value of the
    // wrong type is named by its place inside the file, as in
    // objects[0].components[0].levelsHandler, while JSON cut off halfway can only be reported as a
    // parse error.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Scenes/Game", R"({"objects": [{"name": "Game", "components": [{"type": "Game", "levelsHandler": 3}]}]})",
         "Scenes/Game.json: at objects[0].components[0].levelsHandler"},
        {"Configs/LoadingConfig", R"({"type": "LoadingConfig", "GameSceneName": 3})",
         "Configs/LoadingConfig.json: at GameSceneName"},
        {"Configs/VibrationConfig", R"({"type": "VibrationConfig", )", "Configs/VibrationConfig.json: parse error"},
    };
    for (const auto& [path, json, named] : cases) {
        SCOPED_TRACE(path);
        WriteAsset(path, json);
        Restart("Scenes/Loading");
        const Handle<MainLoader> loader = MainLoader::Instance();
        ASSERT_TRUE(loader);
        for (int frame = 0; frame < 60 * 5 && !loader->IsDone(); ++frame) {
            Step();
        }
        // The loader counts as done after a failure too, which is what ends the loop above early.
        EXPECT_TRUE(loader->IsDone());
        EXPECT_TRUE(Application::Get().IsQuitRequested());
        // The same text has to reach both the application's failure and the error log.
        EXPECT_THAT(Application::Get().Failure(), HasSubstr(named));
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(named)));
        // Takes the broken file away again, so the next case fails on its own file and not on this
        // one.
        std::filesystem::remove(AssetFolder() / (path + ".json"));
    }
}

} // namespace
} // namespace fennick::game
