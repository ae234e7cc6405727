/*
 * Plays the flow from start-up through base, level launch and finish, and checks what the handler,
 * splash, publisher, analytics and save hold afterwards. Most tests prepare the save or overwrite
 * an asset, then call SpawnGame() and Settle(), because the handler starts loading by itself once
 * the scene runs. The saved number is an index from zero that decides both where the game starts
 * and which setup is launched next. Broken asset files drive the failure paths, from a return to
 * the base up to a requested quit. The last tests read the shipped data instead of the fixture's.
 */
#include "FlowFixture.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::game {
namespace {

using namespace testing;
using events::LevelEnum;
using persistence::SaveManager;

class LevelFlowTest : public FlowFixture {};

TEST_F(LevelFlowTest, AFreshInstallStartsTheFirstLevelAtOnceBehindTheSplash) {
    // The counters are made before the scene, since the events they count are raised while it
    // starts.
    const auto levelLoaded = Count(LevelEnum::LevelLoaded);
    const auto baseLoaded = Count(LevelEnum::BaseLoaded);
    SpawnGame();
    // Three frames are few enough to catch the load still running with the splash already showing;
    // Settle() would run past both.
    Step(3);
    EXPECT_TRUE(_handler->IsLoading());
    EXPECT_GT(_splash->Alpha(), 0);
    EXPECT_TRUE(_splash->BlocksPointer()) << "the curtain takes the taps while it is drawn";
    Settle();

    ASSERT_TRUE(_game->GetCurrentLevel());
    EXPECT_EQ(_game->GetCurrentLevel()->Owner().Name(), "Level1");
    EXPECT_EQ(_game->GetCurrentLevel()->GetTransform().Position(), Vector3(0, 0, 0));
    EXPECT_FALSE(_handler->BaseObject());
    EXPECT_TRUE(_handler->IsFirstLevel());
    EXPECT_EQ(*levelLoaded, 1);
    EXPECT_EQ(*baseLoaded, 0);
    EXPECT_EQ(_splash->Alpha(), 0);
    EXPECT_FALSE(_splash->BlocksPointer());
    ASSERT_THAT(_publisher->starts, SizeIs(1));
    // Ids count from zero while asset names count from one, so Level1 is reported as level_0.
    EXPECT_EQ(_publisher->starts[0].levelId, "level_0");
    EXPECT_TRUE(_publisher->starts[0].measuresFrameRate);
    EXPECT_EQ(_publisher->starts[0].skin, "");
    EXPECT_EQ(_analytics->initialized, 1);
}

TEST_F(LevelFlowTest, ASavedPlaceStartsAtTheBaseAndTheStartButtonLaunchesItsLevel) {
    // The place must be saved before SpawnGame(), as it decides whether the game opens at the base
    // or in a level. Index 1 stands for the second setup, Level2.
    SaveManager::Save<int>("LevelProgression", 1);
    const auto baseLoaded = Count(LevelEnum::BaseLoaded);
    SpawnGame();
    Settle();
    EXPECT_EQ(*baseLoaded, 1);
    ASSERT_TRUE(_handler->BaseObject());
    EXPECT_EQ(_handler->BaseObject()->Name(), "PlayerBase");
    EXPECT_FALSE(_game->GetCurrentLevel());

    // Two taps fall in the same frame and a third one frame later, when the first launch is
    // already under way. Neither extra tap may start another load.
    _handler->LaunchNextLevel();
    _handler->LaunchNextLevel();
    Step();
    _handler->LaunchNextLevel();
    Settle();
    ASSERT_TRUE(_game->GetCurrentLevel());
    EXPECT_EQ(_game->GetCurrentLevel()->Owner().Name(), "Level2");
    EXPECT_FALSE(_handler->BaseObject()) << "a level spawn destroys the base";
    EXPECT_FALSE(_handler->IsFirstLevel());
    int levels = 0;
    // The whole world is searched because GetCurrentLevel() gives just one level and would not
    // reveal a second.
    World::Get().ForEach(Search::All, [&](SceneObject& object) { levels += object.Find<Level>() ? 1 : 0; });
    EXPECT_EQ(levels, 1) << "however fast the button is tapped, one level is launched";
    ASSERT_THAT(_publisher->starts, SizeIs(1));
    EXPECT_EQ(_publisher->starts[0].levelId, "level_1");
}

TEST_F(LevelFlowTest, EachFinishReportsTheLevelJustPlayedAndMovesOnAfterALossAsAfterAWin) {
    SpawnGame();
    Settle();
    // The base is asked for before the finish is sent. The report must still name level_0, the
    // level just played, although the saved place moves on to 1.
    _handler->LoadPlayerBase();
    _handler->SendLevelCompleteActions(LevelResult::Lose, "player lose", "Monkey");
    Settle();
    EXPECT_EQ(Saved(), 1);
    EXPECT_FALSE(_game->GetCurrentLevel()) << "the base destroys the level";
    ASSERT_TRUE(_handler->BaseObject());
    ASSERT_THAT(_publisher->finishes, SizeIs(1));
    EXPECT_EQ(_publisher->finishes[0].levelId, "level_0");
    EXPECT_EQ(_publisher->finishes[0].result, LevelResult::Lose);
    EXPECT_EQ(_publisher->finishes[0].reason, "player lose");
    EXPECT_EQ(_publisher->finishes[0].enemy, "Monkey");
    ASSERT_THAT(_analytics->progressions, SizeIs(1));
    // The loss is also sent to analytics as Complete; only the publisher is told the result.
    EXPECT_EQ(_analytics->progressions[0].status, ProgressionStatus::Complete);
    EXPECT_EQ(_analytics->progressions[0].name, "Level_Completed ");
    EXPECT_EQ(_analytics->progressions[0].score, 0);

    // No level has been launched since the first finish, so the id comes from the saved place:
    // index 1 is reported as level_1 and the place becomes 2.
    _handler->SendLevelCompleteActions(LevelResult::Win, "player win", "");
    EXPECT_EQ(Saved(), 2);
    EXPECT_EQ(_publisher->finishes[1].levelId, "level_1");

    // The saved place 2 has to outlive the restart, which is why the next launch gives Level3.
    Restart();
    SpawnGame();
    Settle();
    ASSERT_TRUE(_handler->BaseObject()) << "the place is kept across a restart";
    _handler->LaunchNextLevel();
    Settle();
    EXPECT_EQ(_game->GetCurrentLevel()->Owner().Name(), "Level3");
}

// One index handed to the progression and the index expected back, for the fixture's three setups.
struct ProgressionCase {
    bool loop;
    int written;
    int stored;
};

class ProgressionTest : public FlowFixture, public WithParamInterface<ProgressionCase> {
protected:
    void Configure(EngineOptions& options) override {
        // This has to precede the base call, which writes `_loop` into the progression file.
        _loop = GetParam().loop;
        FlowFixture::Configure(options);
    }
};

TEST_P(ProgressionTest, AWriteWrapsWithLoopAndStaysOnTheLastWithout) {
    auto& progression = Assets::Get().Load<LevelProgressionConfig>("Game/TestProgression");
    progression.SetCurrentLevelIndex(GetParam().written);
    EXPECT_EQ(Saved(), GetParam().stored);
    EXPECT_EQ(progression.CurrentLevelIndex(), GetParam().stored);

    // A place saved by a longer progression is read as a write would have stored it.
    SaveManager::Save<int>("LevelProgression", GetParam().written);
    EXPECT_EQ(progression.CurrentLevelIndex(), GetParam().stored);
    // Health ties the index to the setup it selects: a stored 2 must give 100 * (2 + 1) = 300.
    EXPECT_EQ(progression.CurrentSetup().monsterHP, 100 * (GetParam().stored + 1));
}

// With three setups and looping, 3 wraps to 0, 4 to 1 and -1 to 2. Without looping, 3 stops at 2
// and -1 at 0, while 1 is in range and stays.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressionTest,
                         Values(ProgressionCase{true, 3, 0}, ProgressionCase{false, 3, 2}, ProgressionCase{true, 4, 1},
                                ProgressionCase{true, -1, 2}, ProgressionCase{false, -1, 0},
                                ProgressionCase{false, 1, 1}));

TEST_F(LevelFlowTest, EachHelicopterPurchaseAddsAHelicopterToTheLevel) {
    SpawnGame();
    Settle();
    Level& level = *_game->GetCurrentLevel();
    // Two purchases are made in a row to show that the second adds a helicopter rather than
    // replacing the first.
    events::EventManager::Invoke(events::SkillEnum::Helicopter);
    events::EventManager::Invoke(events::SkillEnum::Helicopter);
    std::vector<Handle<SceneObject>> helicopters;
    for (const Handle<SceneObject>& child : level.Owner().Children()) {
        // The name must match in full, so the HelicopterSpawn child is not counted.
        if (child->Name() == "Helicopter") {
            helicopters.push_back(child);
        }
    }
    ASSERT_THAT(helicopters, SizeIs(2));
    // This is the position the fixture gives HelicopterSpawn; the level stands at the origin, so
    // local and world positions agree.
    EXPECT_THAT(helicopters[1]->GetTransform().Position(), IsNear(Vector3(4, 6, -2)));

    // The level's registration goes with it.
    _handler->LoadPlayerBase();
    Settle();
    // The level is gone by now. A handler left registered would still answer this event, so the
    // whole world is searched for a helicopter.
    events::EventManager::Invoke(events::SkillEnum::Helicopter);
    int count = 0;
    World::Get().ForEach(Search::All, [&](SceneObject& object) { count += object.Name() == "Helicopter" ? 1 : 0; });
    EXPECT_EQ(count, 0);
}

TEST_F(LevelFlowTest, ARandomSetupDrawsAmongTheFiveCities) {
    _third = "Random";
    // The progression file was written before the test body began, so it takes a restart to write
    // it again with the new third setup.
    Restart();
    auto& progression = Assets::Get().Load<LevelProgressionConfig>("Game/TestProgression");
    progression.SetCurrentLevelIndex(2);
    std::set<std::string> names;
    for (int draw = 0; draw < 40; ++draw) {
        // Each call to CurrentSetup() may draw another city. If the draws are even, 40 of them
        // miss one of the five less than once in a thousand runs. The set sorts the names, which
        // gives ElementsAre a fixed order.
        names.insert(progression.CurrentSetup().AssetName());
    }
    EXPECT_THAT(names, ElementsAre("Level1", "Level2", "Level3", "Level4", "Level5"));
}

TEST_F(LevelFlowTest, TheHandlerNamesTheCityThatARandomSetupSpawned) {
    _third = "Random";
    Restart();
    SaveManager::Save<int>("LevelProgression", 2);
    SpawnGame();
    Settle();
    std::set<std::string> names;
    for (int launch = 0; launch < 12; ++launch) {
        // No finish is sent between launches, so the place stays at 2 and each launch draws from
        // the random setup again.
        _handler->LaunchNextLevel();
        Settle();
        ASSERT_TRUE(_game->GetCurrentLevel());
        // The handler has to remember the city it spawned; a fresh draw here would often name
        // another one.
        EXPECT_EQ(_handler->CurrentLevelName(), _game->GetCurrentLevel()->Owner().Name());
        names.insert(_handler->CurrentLevelName());
    }
    EXPECT_GT(names.size(), 1U);
}

TEST_F(LevelFlowTest, ALevelThatCannotBeLoadedIsReportedAndTheBaseStaysUsable) {
    SaveManager::Save<int>("LevelProgression", 1);
    // This replaces the fixture's good Level2 before anything has loaded it. The JSON is well
    // formed, but its component type does not exist.
    WriteAsset("Levels/Level2", R"({"name": "Level2", "components": [{"type": "NoSuchThing"}]})");
    SpawnGame();
    Settle();
    _handler->LaunchNextLevel();
    Settle();
    // ElementsAre also demands that this is the only error raised.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Levels/Level2 could not be loaded")));
    EXPECT_TRUE(_handler->BaseObject());
    EXPECT_FALSE(_game->GetCurrentLevel());
    EXPECT_EQ(_splash->Alpha(), 0);
    EXPECT_FALSE(_splash->BlocksPointer());

    // Index 0 leads back to the intact Level1, so the second launch shows that the failed one left
    // no loading state behind to block the button.
    _handler->Progression().SetCurrentLevelIndex(0);
    _handler->LaunchNextLevel();
    Settle();
    EXPECT_TRUE(_game->GetCurrentLevel()) << "the button works again";
}

TEST_F(LevelFlowTest, AFreshGameWhoseFirstLevelCannotBeLoadedStartsAtTheBase) {
    WriteAsset("Levels/Level1", R"({"name": "Level1", "components": [{"type": "NoSuchThing"}]})");
    const auto baseLoaded = Count(LevelEnum::BaseLoaded);
    SpawnGame();
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Levels/Level1 could not be loaded")));
    EXPECT_FALSE(_game->GetCurrentLevel());
    EXPECT_TRUE(_handler->BaseObject()) << "the base and its start button, not an empty world";
    EXPECT_EQ(*baseLoaded, 1);
    EXPECT_FALSE(_handler->IsLoading());
    EXPECT_EQ(_splash->Alpha(), 0);
    // A failed load must not count as progress: the next start tries the first level again.
    EXPECT_EQ(Saved(), 0);
}

TEST_F(LevelFlowTest, ALevelThatFailsWithNoBaseBehindItLeavesThePlayerAtTheBase) {
    SpawnGame();
    Settle();
    ASSERT_TRUE(_game->GetCurrentLevel());
    // The file parses but gives a string where a boolean belongs, so the error can name the key as
    // well as the file. Here a level is in play and no base exists to fall back on, so the base
    // has to be loaded after the failure.
    WriteAsset("Levels/Level2", R"({"name": "Level2", "active": "yes"})");
    _handler->Progression().SetCurrentLevelIndex(1);
    _handler->LaunchNextLevel();
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Levels/Level2.json: at active: expected true or false")));
    EXPECT_FALSE(_game->GetCurrentLevel());
    EXPECT_TRUE(_handler->BaseObject());
    EXPECT_FALSE(Application::Get().IsQuitRequested());
}

// Without the base there is nowhere to be between battles: the game ends, saying which file let it down.
TEST_F(LevelFlowTest, ABaseThatCannotBeLoadedEndsTheGameWithTheFileToBlame) {
    SaveManager::Save<int>("LevelProgression", 1);
    // The text breaks off after a comma, so it fails in the parser, before any field is read.
    WriteAsset("Levels/PlayerBase", R"({"name": "PlayerBase", )");
    SpawnGame();
    Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Levels/PlayerBase.json: parse error")));
    EXPECT_TRUE(Application::Get().IsQuitRequested());
    EXPECT_THAT(Application::Get().Failure(), HasSubstr("Levels/PlayerBase.json: parse error"));
    EXPECT_FALSE(_handler->IsLoading());
}

TEST_F(LevelFlowTest, AFreshGameWithNeitherItsFirstLevelNorTheBaseEndsWithBothNamed) {
    WriteAsset("Levels/Level1", R"({"name": "Level1", "components": [{"type": "NoSuchThing"}]})");
    WriteAsset("Levels/PlayerBase", R"({"name": "PlayerBase", "children": {}})");
    SpawnGame();
    Settle();
    // The order matters: the level fails first, and the attempt to fall back to the base then adds
    // the second error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Levels/Level1 could not be loaded"),
                                          HasSubstr("Levels/PlayerBase could not be loaded: Levels/PlayerBase.json")));
    EXPECT_THAT(Application::Get().Failure(), HasSubstr("Levels/PlayerBase"));
}

} // namespace
} // namespace fennick::game

namespace fennick::game {
namespace {

// Derives from GameFixture directly, so the small test levels and progression of FlowFixture are
// not written here.
class ShippedFlowDataTest : public GameFixture {};

TEST_F(ShippedFlowDataTest, TheProgressionPlaysTheFiveCitiesInOrderThenEachAgainWithAStrongerMonsterAndEndsOnRandom) {
    const auto& progression = Assets::Get().Load<LevelProgressionConfig>("Game/LevelProgression");
    const auto& setups = progression.LevelSetups();
    // An assertion, not an expectation, because the loops below index up to setups[9].
    ASSERT_GE(setups.size(), 10U);
    EXPECT_FALSE(progression.IsLooped());
    // A bigger city holds out longer, so its monster is given more health than a smaller city's that comes later.
    for (std::size_t i = 0; i < 5; ++i) {
        // The enum values 1 to 5 are the five cities in playing order, so index 0 must hold value
        // 1.
        EXPECT_EQ(setups[i].levelAssetName, static_cast<AssetNames>(i + 1));
        EXPECT_EQ(setups[i + 5].levelAssetName, setups[i].levelAssetName);
        EXPECT_GT(setups[i + 5].monsterHP, setups[i].monsterHP) << setups[i].monsterHP;
    }
    // From the eleventh setup on, health may dip below the tenth's by at most a tenth: with 1000
    // there, 900 passes and 899 fails.
    for (std::size_t i = 10; i < setups.size(); ++i) {
        EXPECT_GE(setups[i].monsterHP, setups[9].monsterHP * 0.9);
    }
    EXPECT_EQ(setups.back().levelAssetName, AssetNames::Random);
}

TEST_F(ShippedFlowDataTest, TheLevelCameraSpawnsOnItsOwn) {
    SceneObject& camera = Spawn(R"({"template": "Templates/Game/LevelCamera"})");
    Step();
    EXPECT_TRUE(camera.Find<presentation::VirtualCameraFollowTargetSetter>());
    EXPECT_TRUE(camera.Find<VirtualCamera>());
}

} // namespace
} // namespace fennick::game
