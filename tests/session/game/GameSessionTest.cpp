/*
 * Drives a session from its first frame to the popup after a result, and checks what it announces,
 * counts and saves. SetUp writes the data, starts listening and only then spawns the session,
 * because the first frame already raises events. Listen turns these events into a list of strings,
 * and Heard returns that list and empties it, so each check sees what came since the last one.
 * Tests raise events as the game would and run time forward to reach the delayed popups.
 */
#include "session/game/AssetGameEventsProvider.h"
#include "session/game/GameLogic.h"
#include "session/game/RuntimeDispatcher.h"

#include "../SessionFixture.h"
#include "engine/core/Application.h"
#include "engine/data/Assets.h"
#include "meta/economic/currencies/Currency.h"
#include "persistence/saving/SaveManager.h"
#include "persistence/stats/GlobalParameters.h"
#include "persistence/stats/PlayerStats.h"
#include "presentation/sound/SoundFx.h"
#include "session/levels/LevelManager.h"
#include "support/SoundEar.h"

namespace fennick::session {
namespace {

using namespace testing;
using events::EventManager;
using events::GameStatesEM;
using events::MainEnumEvent;
using events::PopupsEnum;
using persistence::GlobalParameters;
using persistence::PlayerStats;

class GameSessionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        WriteAsset("Coins", R"({"type": "Currency"})");
        // The two delays differ, so a popup that waits for the wrong one comes at the wrong time.
        // The files must be there before the session is spawned.
        WriteAsset("Configs/GameLoopDelaysConfig",
                   R"({"type": "GameLoopDelaysConfig", "AfterWin": 3, "AfterLose": 1})");
        StartSession();
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        SessionFixture::Install(engine, types);
        AddLoadHooks(engine);
    }

    /// The session's object, as a scene holds it, after its first frame.
    void StartSession() {
        // Must come before the spawn and the step, or the events of the first frame would go
        // unheard.
        Listen();
        Spawn(R"({"name": "Session", "components": [{"type": "GameLogic"}], "children": [
                     {"name": "States", "components": [{"type": "GameStateHandler"}]},
                     {"name": "Earned", "components": [{"type": "InGameEarnedCurrency", "ObservedCurrency": "Coins"}]}]})");
        Step();
    }

    void Listen() {
        for (const auto key : {MainEnumEvent::Clear, MainEnumEvent::PrepareGame}) {
            // The key is captured by value, since the loop variable is gone by the time the event
            // comes.
            EventManager::Add(key, [this, key] { _heard.emplace_back(EnumName(key)); });
        }
        for (const auto key : {MainEnumEvent::PrepareLevel, MainEnumEvent::PreparePlayer}) {
            EventManager::Add<Asset<LevelDataBase>>(key, [this, key](const Asset<LevelDataBase>& level) {
                // A level is noted by its name, so the entry reads "PrepareLevel Next", or
                // "PrepareLevel none" when the event carries no level.
                _heard.push_back(fmt::format("{} {}", EnumName(key), level ? level->Name() : "none"));
            });
        }
        for (const auto key : {GameStatesEM::EndGame, GameStatesEM::OnWin, GameStatesEM::OnFail}) {
            EventManager::Add(key, [this, key] { _heard.emplace_back(EnumName(key)); });
        }
        for (const auto key : {PopupsEnum::OpenStartGame, PopupsEnum::OpenLosePopup}) {
            EventManager::Add(key, [this, key] { _heard.emplace_back(EnumName(key)); });
        }
        EventManager::Add<meta::CurrencyReward>(PopupsEnum::OpenWinPopup, [this](const meta::CurrencyReward& reward) {
            _heard.push_back(fmt::format("OpenWinPopup {} {}", reward.Count(), reward.GetCurrency()->Name()));
        });
    }

    // Called for its result in a check, or on its own to drop what was heard so far.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    void SpawnSoundSystem() { Spawn(ShippedSoundSystem); }

    static GameStateHandler& States() { return GameLogic::Instance().States(); }
    static meta::Currency& Coins() { return Assets::Get().Load<meta::Currency>("Coins"); }

    static void StartGame() { Raise(GameStatesEM::StartGame); }

    std::vector<std::string> _heard;
};

TEST_F(GameSessionTest, TheFirstFramePreparesAndCountsAGame) {
    EXPECT_THAT(Heard(),
                ElementsAre("Clear", "PrepareLevel none", "PreparePlayer none", "PrepareGame", "OpenStartGame"));
    EXPECT_EQ(PlayerStats::PlaysCount(), 1);
    EXPECT_EQ(GlobalParameters::AttemptCount(), 1);
    EXPECT_FALSE(States().IsStarted());

    // The counts are read again after a restart, which shows that they were saved and not just
    // held in memory.
    Restart();
    StartSession();
    EXPECT_EQ(PlayerStats::PlaysCount(), 2);
    EXPECT_EQ(GlobalParameters::AttemptCount(), 2);
    EXPECT_EQ(PlayerStats::WinsCount(), 0);
}

TEST_F(GameSessionTest, DataMayNameTheSessionsPartsAndResetFindsThemAgain) {
    SceneObject& session = Spawn(R"({"components": [{"type": "GameLogic", "States": "#GameStateHandler"},
                                                     {"type": "GameStateHandler"}, {"type": "GameStateHandler"}],
                                     "children": [{"components": [{"type": "GameStateHandler"}]}]})");
    auto& logic = session.Require<GameLogic>();
    // The reference in the data picks the first of the two handlers on the session's own object.
    EXPECT_EQ(&logic.States(), session.FindAll<GameStateHandler>()[0].Get());
    Destroy(*session.FindAll<GameStateHandler>()[0]);
    // The handler destroyed above is still listed until the frame is over, so index 1 is still the
    // second one.
    Destroy(*session.FindAll<GameStateHandler>()[1]);
    Step();
    logic.Reset();
    // With both handlers of its own object gone, the session falls back to the one on its child.
    EXPECT_EQ(&logic.States(), session.Child(0).Find<GameStateHandler>().Get());
    EXPECT_EQ(&GameLogic::Instance(), &logic);
}

TEST_F(GameSessionTest, TheStateHandlerFollowsStartAndEnd) {
    int started = 0, ended = 0;
    States().Started.Add([&] { ++started; });
    // Adds 100 if the game still counts as started while the event is raised. A total of 1
    // therefore shows both that the event came once and that the flag was cleared before it.
    States().Ended.Add([&] { ended += States().IsStarted() ? 100 : 1; });
    StartGame();
    EXPECT_TRUE(States().IsStarted());
    Raise(GameStatesEM::EndGame);
    EXPECT_FALSE(States().IsStarted());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(GameSessionTest, ChannelAssetsHearOfTheStartAndEndOfAGame) {
    WriteAsset("Started", R"({"type": "VoidEvent"})");
    WriteAsset("Ended", R"({"type": "VoidEvent"})");
    // The provider turns the two game events into channel assets, and the listeners on Ears switch
    // the lamp when those are raised. Deaf has a provider without any assets, which must get
    // through the same events.
    SceneObject& root = Spawn(R"({"components": [
            {"type": "AssetGameEventsProvider", "_gameStarted": "Started", "_gameEnded": "Ended"}],
        "children": [
            {"name": "Lamp", "active": false},
            {"name": "Ears", "components": [
                {"type": "VoidListener", "_gameEvent": "Started",
                 "_eventResponse": [{"target": "../Lamp", "operation": "SetActive", "argument": true}]},
                {"type": "VoidListener", "_gameEvent": "Ended",
                 "_eventResponse": [{"target": "../Lamp", "operation": "SetActive", "argument": false}]}]},
            {"name": "Deaf", "components": [{"type": "AssetGameEventsProvider"}]}]})");
    SceneObject& lamp = root.Child(0);
    StartGame();
    EXPECT_TRUE(lamp.IsActive());
    Raise(GameStatesEM::EndGame);
    EXPECT_FALSE(lamp.IsActive());

    root.Require<AssetGameEventsProvider>().SetEnabled(false);
    // The lamp is off at this point, so it would light up if the disabled provider still passed
    // the start on.
    StartGame();
    EXPECT_FALSE(lamp.IsActive());
}

TEST_F(GameSessionTest, AResultBeforeTheStartCountsNothing) {
    Heard();
    Raise(MainEnumEvent::Win);
    Raise(MainEnumEvent::Fail);
    // Longer than both delays, so a popup from either result would have shown up by now.
    RunFor(5);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(PlayerStats::WinsCount(), 0);
}

TEST_F(GameSessionTest, OnlyTheFirstResultOfAGameCountsAndItsPopupComesLater) {
    SpawnSoundSystem();
    StartGame();
    Coins().SetCount(10);
    // The count ends at 4 after having been at 10, and the popup must report 4 and not the peak.
    Coins().SetCount(4);
    Heard();
    Raise(MainEnumEvent::Win);
    // The win has already ended the game, so this loss changes nothing; its popup would have come
    // after 1 s, within the silence checked below.
    Raise(MainEnumEvent::Fail);
    EXPECT_FALSE(States().IsStarted());
    EXPECT_THAT(Heard(), ElementsAre("EndGame", "OnWin"));
    // What comes in after the end is not the finished game's.
    Coins().SetCount(9);
    // Stops just short of the 3 s of AfterWin. The next 0.2 s cross it, and the popup and its
    // sound come together.
    RunFor(2.9);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Sounding(), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(Heard(), ElementsAre("OpenWinPopup 4 Coins"));
    EXPECT_THAT(Sounding(), ElementsAre("Win"));
    RunFor(5);
    EXPECT_THAT(Heard(), IsEmpty());

    // The win is still counted after a restart, and only once.
    Restart();
    EXPECT_EQ(PlayerStats::WinsCount(), 1);
}

TEST_F(GameSessionTest, ALossAsksForItsPopupWithNothing) {
    SpawnSoundSystem();
    StartGame();
    Heard();
    Raise(MainEnumEvent::Fail);
    EXPECT_THAT(Heard(), ElementsAre("EndGame", "OnFail"));
    // AfterLose is 1 s, so the popup is due just before this run ends. Unlike the win popup, its
    // key carries no reward.
    RunFor(1.05);
    EXPECT_THAT(Heard(), ElementsAre("OpenLosePopup"));
    EXPECT_THAT(Sounding(), ElementsAre("Lose"));
    EXPECT_EQ(PlayerStats::WinsCount(), 0);
}

TEST_F(GameSessionTest, APopupDueAfterTheSessionIsGoneIsDropped) {
    StartGame();
    Raise(MainEnumEvent::Win);
    // Drops EndGame and OnWin, so what is left to hear could only be the delayed popup.
    Heard();
    Destroy(GameLogic::Instance().Owner());
    RunFor(5);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GameSessionTest, TheNextLevelIsAnotherAttemptAtTheSameCount) {
    Heard();
    Raise(MainEnumEvent::NextLevel);
    EXPECT_THAT(Heard(),
                ElementsAre("Clear", "PrepareLevel none", "PreparePlayer none", "PrepareGame", "OpenStartGame"));
    EXPECT_EQ(PlayerStats::PlaysCount(), 2);
    // The next level opens index 1, while the current index stays at 0 in a session that has no
    // LevelManager.
    EXPECT_EQ(LevelManager::LastOpenedLevelIndex(), 1);
    EXPECT_EQ(LevelManager::CurrentLevelIndex(), 0);
    // One attempt comes from the first frame and one from the event above, both saved under index
    // 0.
    EXPECT_EQ(persistence::SaveManager::Load("ATTEMPT_COUNT_0", 0), 2);
}

TEST_F(GameSessionTest, ThePrepareKeysCarryTheLevelAsItIsOnceTheSceneIsCleared) {
    WriteAsset("Levels/Next", R"({"type": "RunnerLevelData"})");
    Spawn(R"({"components": [{"type": "LevelManager"}]})");
    // The level is set only while Clear is being raised. If the session read the level before
    // that, the prepare events would still say "none".
    EventManager::Add(MainEnumEvent::Clear,
                      [] { LevelManager::Generate(Assets::Get().Load<LevelDataBase>("Levels/Next")); });
    Heard();
    Raise(MainEnumEvent::NextLevel);
    EXPECT_THAT(Heard(),
                ElementsAre("Clear", "PrepareLevel Next", "PreparePlayer Next", "PrepareGame", "OpenStartGame"));
}

TEST_F(GameSessionTest, PauseIsAFlagThatEachPauseTurns) {
    Raise(MainEnumEvent::Pause);
    EXPECT_TRUE(States().IsPaused());
    // Pausing is separate from starting: the flag turns even though no game is running.
    EXPECT_FALSE(States().IsStarted());
    Raise(MainEnumEvent::Pause);
    EXPECT_FALSE(States().IsPaused());
}

TEST_F(GameSessionTest, TheApplicationSetsItsPaceAndAHostForRoutinesThatOutlivesScenes) {
    EXPECT_EQ(Application::Get().TargetFrameRate(), 60);
    WriteAsset("Configs/ApplicationConfig", R"({"type": "ApplicationConfig", "TargetFrameRate": 30})");
    WriteAsset("Other", R"({"objects": []})");
    // The new rate is written to the data first and takes effect when the engine starts again.
    Restart();
    EXPECT_EQ(Application::Get().TargetFrameRate(), 30);
    RuntimeDispatcher& dispatcher = RuntimeDispatcher::Instance();
    World::Get().LoadAsync("Other", LoadMode::Replace);
    // The load is asynchronous and needs some frames before the old scene is replaced.
    Step(3);
    ASSERT_TRUE(World::Get().FindScene("Other"));
    // The same object must still answer after the replacement, or routines running on it would
    // have been cut off with the old scene.
    EXPECT_EQ(&RuntimeDispatcher::Instance(), &dispatcher);
    EXPECT_TRUE(dispatcher.IsLive());
}

} // namespace
} // namespace fennick::session
