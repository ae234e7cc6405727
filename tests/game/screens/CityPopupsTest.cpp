/*
 * Tests how the start, result and settings popups of the city game drive its levels, coins and
 * saved state. A small scene is built from inline JSON, a result popup is requested straight from
 * the manager, and a tap on its button then runs through the popup into the game. The effects are
 * read back from the coins, the saved progress and the publisher's record of starts and finishes.
 * Time has to be run between a request and its check, because popups open and close over several
 * frames. A second fixture logs the keys of each storage commit, to show that a reward and its
 * advance are written together.
 */
#include "../flow/FlowFixture.h"
#include "engine/canvas/controls/TextField.h"

#include "engine/audio/AudioSource.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Application.h"
#include "game/screens/PopupsManager.h"
#include "platform/store/SqliteStorage.h"
#include "presentation/sound/BackgroundMusic.h"
#include "presentation/sound/SoundPlayer.h"
#include "ui/popups/BaseScreen.h"

#include <set>

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::LevelEnum;
using persistence::SaveManager;
using presentation::SoundPlayer;

/// The city flow: the game, a screen with the popups manager, the shipped result and settings popups, a start
/// popup placed in the scene, and an in-game interface.
class CityPopupsTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        SpawnCity();
    }

    // Tests call this again after Restart(), which builds the same city over the progress and
    // settings already saved.
    void SpawnCity() {
        // The win and lose popups are given as templates, so they stand in the world once opened,
        // while the start popup is an inactive child of the screen from the beginning. Hence the
        // tests count the former by name and ask the latter whether it is active. The second
        // string gives the game the path of the manager.
        SpawnGame(R"({"name": "Screen", "components": [{"type": "Canvas"},
            {"type": "GameScreen", "popupsParentToScale": "Popups"},
            {"type": "PopupsManager", "winPopup": "Templates/UI/WinPopup", "losePopup": "Templates/UI/LosePopup",
             "startGamePopup": "Start#StartGamePopup", "inGameUI": "Hud"}],
            "children": [
                {"name": "Hud", "components": [{"type": "AnchoredRect"}]},
                {"name": "Start", "active": false, "components": [{"type": "CanvasGroup", "alpha": 0},
                    {"type": "StartGamePopup", "_startButton": "Go#Button",
                     "_root": {"type": "CanvasGroupRoot", "_canvasGroup": "#CanvasGroup"}}],
                 "children": [
                    {"name": "Go", "components": [{"type": "AnchoredRect", "anchors": "Bottom", "size": [200, 60],
                        "position": [0, 60]}, {"type": "Image"}, {"type": "Button"}]},
                    {"name": "Gear", "components": [{"type": "AnchoredRect", "anchors": "TopRight", "size": [56, 56],
                        "position": [-40, -40]}, {"type": "Image"}, {"type": "Button",
                        "Clicked": [{"target": "/Screen#GameScreen", "operation": "Settings"}]}]}]},
                {"name": "Popups"}]},)",
                  R"("popupsManager": "Screen#PopupsManager",)");
        SceneObject& screen = *_game->Owner().FindChild("Screen");
        _manager = screen.Require<PopupsManager>();
        _hud = screen.FindChild("Hud");
        _start = screen.FindChild("Start");
        // Wires the game to the manager, as the scene does.
        Settle();
    }

    // Opens the popup with no battle behind it. Opening pays nothing: the coins and the advance
    // come with the tap on the popup's button.
    void OpenWin() { _manager->OpenPopup(_manager->WinPopup(), 0.5f); }
    void OpenLose() { _manager->OpenPopup(_manager->LosePopup(), 0.5f); }

    // Goes by exact name over the whole world and skips doomed objects, so a popup already marked
    // for removal does not count as open.
    static int Count(std::string_view name) {
        int count = 0;
        World::Get().ForEach(
            Search::All, [&](SceneObject& object) { count += object.Name() == name && !object.IsDoomed() ? 1 : 0; });
        return count;
    }

    // These handles belong to the city spawned last; after a Restart() they are of use again once
    // SpawnCity() has taken them anew.
    Handle<PopupsManager> _manager;
    Handle<SceneObject> _hud;
    Handle<SceneObject> _start;
};

TEST_F(CityPopupsTest, TheStartPopupAndTheInterfaceFollowTheLevel) {
    // The first level came at once: neither is shown until the cut scene ends.
    EXPECT_FALSE(_start->IsActive());
    EXPECT_FALSE(_hud->IsActive());
    // The event is raised by hand, so the test does not have to wait for a cut scene to play.
    EventManager::Invoke(LevelEnum::CutSceneEnded);
    EXPECT_TRUE(_hud->IsActive());

    _game->GetLevelsHandler().LoadPlayerBase();
    Settle();
    EXPECT_TRUE(_start->IsActive());
    EXPECT_FALSE(_hud->IsActive());

    // The start button, tapped three times in a row, launches one level.
    const Handle<SceneObject> go = _start->FindChild("Go");
    // No time is run between the taps on purpose, so the second and third reach a popup that has
    // had no frame to close itself.
    TapOn(*go);
    TapOn(*go);
    TapOn(*go);
    Settle();
    EXPECT_FALSE(_start->IsActive());
    ASSERT_TRUE(_game->GetCurrentLevel());
    // One start is that of the level that came at once in SetUp, the other that of the three taps;
    // a launch for each tap would make four.
    EXPECT_THAT(_publisher->starts, SizeIs(2));
}

TEST_F(CityPopupsTest, OneResultPopupAtATimeAndTheWinIsPaidOnceFromItsButton) {
    // Both requests are made before a frame runs. The manager has to count as opened from the
    // first request on, not from the moment the popup appears, or the second would get through.
    OpenLose();
    OpenWin();
    EXPECT_TRUE(_manager->IsOpened());
    RunFor(0.7);
    EXPECT_EQ(Count("LosePopup"), 1);
    EXPECT_EQ(Count("WinPopup"), 0) << "the second request is dropped";
    // Closing the popup in code is not a result: the single finish and the single saved advance
    // checked at the end belong to the win that follows.
    FindNamed("LosePopup")->Require<LosePopup>().Close();
    RunFor(0.5);
    EXPECT_FALSE(_manager->IsOpened());

    OpenWin();
    RunFor(1);
    const Handle<SceneObject> win = FindNamed("WinPopup");
    ASSERT_TRUE(win);
    EXPECT_EQ(win->FindChild("Panel")->FindChild("Coins")->Require<Text>().GetText(), "50$");

    Tap({8, 8});
    RunFor(0.5);
    EXPECT_EQ(Count("WinPopup"), 1) << "a tap on the dimmed background leaves the result popup open";

    // Taken with the win popup already open, so the difference below is what the button pays. Two
    // taps in a row must add 50, not 100.
    const int coins = Coins();
    const Handle<SceneObject> next = win->FindChild("Panel")->FindChild("NextButton");
    TapOn(*next);
    TapOn(*next);
    Settle();
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Saved(), 1);
    ASSERT_THAT(_publisher->finishes, SizeIs(1));
    EXPECT_EQ(_publisher->finishes[0].levelId, "level_0");
    EXPECT_EQ(_publisher->finishes[0].reason, "player win");
    EXPECT_EQ(Count("WinPopup"), 0);
    EXPECT_FALSE(_manager->IsOpened());
    // After a result the game goes back to the base, where the start popup waits, and not straight
    // into the next level.
    EXPECT_TRUE(_handler->BaseObject());
    EXPECT_TRUE(_start->IsActive());
}

TEST_F(CityPopupsTest, ALossPaysLessAndMovesOnAsAWinDoes) {
    OpenLose();
    RunFor(1);
    const Handle<SceneObject> lose = FindNamed("LosePopup");
    ASSERT_TRUE(lose);
    EXPECT_EQ(lose->FindChild("Panel")->FindChild("Coins")->Require<Text>().GetText(), "20$");
    TapOn(*lose->FindChild("Panel")->FindChild("RestartButton"));
    Settle();
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Saved(), 1);
    ASSERT_THAT(_publisher->finishes, SizeIs(1));
    EXPECT_EQ(_publisher->finishes[0].result, LevelResult::Lose);
    EXPECT_EQ(_publisher->finishes[0].reason, "player lose");

    // A fresh install begins in a level with the start popup hidden, as the first test shows. With
    // one level saved the same scene comes up at the base, so an active start popup proves that
    // the progress was read back.
    Restart();
    SpawnCity();
    EXPECT_TRUE(_start->IsActive()) << "the base, with progress and coins kept";
    EXPECT_EQ(Coins(), 20);
}

/// The real store, which keeps the keys of each commit that reaches it.
class CommitLog final : public Storage {
public:
    explicit CommitLog(const std::filesystem::path& folder)
        : _storage(std::make_shared<platform::SqliteStorage>(folder)) {}

    StoredEntries ReadAll() override { return _storage->ReadAll(); }

    // The write goes to the real store first, so a write that throws is not logged as a commit.
    // The keys alone are kept, as the test asks which entries travel together, not what they hold.
    void Write(const StoreChanges& changes) override {
        _storage->Write(changes);
        std::set<std::string> keys;
        for (const auto& [key, value] : changes) {
            keys.insert(key);
        }
        commits.push_back(std::move(keys));
    }

    std::vector<std::set<std::string>> commits;

private:
    std::shared_ptr<platform::SqliteStorage> _storage;
};

class CityPopupsOnTheStoreTest : public CityPopupsTest {
protected:
    // The fixture is constructed before SetUp() runs, so the log is in place before the game first
    // loads or saves. The member below is initialised before this body, which is why it can be
    // assigned here.
    CityPopupsOnTheStoreTest() { _storage = _commits; }

    // Shared with the fixture's storage but held by its own type, which gives the test access to
    // the list of commits.
    std::shared_ptr<CommitLog> _commits = std::make_shared<CommitLog>(DataFolder());
};

// A process killed between two commits must not keep a level's advance without its reward, or the reverse.
TEST_F(CityPopupsOnTheStoreTest, AResultsRewardAndTheLevelsAdvanceAreOneCommit) {
    OpenWin();
    RunFor(1);
    TapOn(*FindNamed("WinPopup")->FindChild("Panel")->FindChild("NextButton"));
    Settle();
    TapOn(*_start->FindChild("Go"));
    Settle();
    ASSERT_TRUE(_game->GetCurrentLevel());
    OpenLose();
    RunFor(1);
    TapOn(*FindNamed("LosePopup")->FindChild("Panel")->FindChild("RestartButton"));
    Settle();

    // Plays a win and then a loss, so both kinds of result go through the check.
    int advances = 0;
    for (const std::set<std::string>& keys : _commits->commits) {
        const bool isAdvance = keys.contains("LevelProgression");
        // The two keys must be both present or both absent. A commit of other keys gives false on
        // both sides and passes; one with the progress alone gives true against false and fails.
        EXPECT_EQ(isAdvance, keys.contains("Currency.TestCoins")) << "a commit with only one of the two";
        advances += isAdvance;
    }
    EXPECT_EQ(advances, 2);
    // Reads the database itself rather than the log: two advances, and 50 coins for the win plus
    // 20 for the loss make 70.
    const StoredEntries stored = _commits->ReadAll();
    EXPECT_EQ(stored.at("LevelProgression"), StoredValue(std::int64_t{2}));
    EXPECT_EQ(stored.at("Currency.TestCoins"), StoredValue(std::int64_t{70}));
}

TEST_F(CityPopupsTest, TheSettingsTogglesMuteAtOnceAndAfterARestart) {
    // Looping, so the source would go on sounding unless muted. The reference ends with the world
    // it was spawned in, so after the restart the new source is looked up by name.
    SceneObject& music = Spawn(R"({"name": "Tune", "components": [{"type": "AudioSource",
        "clip": "Sounds/Click", "loop": true}, {"type": "BackgroundMusic"}]})");
    _game->GetLevelsHandler().LoadPlayerBase();
    Settle();
    TapOn(*_start->FindChild("Gear"));
    RunFor(0.5);
    const Handle<SceneObject> settings = FindNamed("SettingsPopup");
    ASSERT_TRUE(settings);
    const Handle<SceneObject> panel = settings->FindChild("Panel");
    EXPECT_EQ(panel->FindChild("Build")->Require<Text>().GetText(),
              "Build version: " + Application::Get().Settings().version);
    EXPECT_FALSE(panel->FindChild("Bundle")->IsActive());
    Toggle& sound = panel->FindChild("Sound")->FindChild("Switch")->Require<Toggle>();
    Toggle& musicToggle = panel->FindChild("Music")->FindChild("Switch")->Require<Toggle>();
    EXPECT_TRUE(sound.IsOn());
    EXPECT_TRUE(musicToggle.IsOn());

    TapOn(sound.Owner());
    TapOn(musicToggle.Owner());
    // The default passed is 1, so a 0 can come only from a value that the toggle has saved.
    EXPECT_EQ(SaveManager::Load<int>("SoundState", 1), 0);
    EXPECT_EQ(SaveManager::Load<int>("MusicState", 1), 0);
    EXPECT_FALSE(SoundPlayer::SoundEnabled());
    EXPECT_FALSE(SoundPlayer::MusicEnabled());
    EXPECT_TRUE(music.Require<AudioSource>().IsMuted()) << "the music stops at once";

    Restart();
    SpawnCity();
    // This source is new and no toggle has been touched since the restart, so its mute has to come
    // from the saved state.
    Spawn(R"({"name": "Tune", "components": [{"type": "AudioSource", "clip": "Sounds/Click", "loop": true},
        {"type": "BackgroundMusic"}]})");
    _game->GetLevelsHandler().LoadPlayerBase();
    Settle();
    EXPECT_FALSE(SoundPlayer::SoundEnabled());
    EXPECT_TRUE(FindNamed("Tune")->Require<AudioSource>().IsMuted());
    TapOn(*_start->FindChild("Gear"));
    RunFor(0.5);
    const Handle<SceneObject> again = FindNamed("SettingsPopup")->FindChild("Panel");
    EXPECT_FALSE(again->FindChild("Sound")->FindChild("Switch")->Require<Toggle>().IsOn());
    // Music alone is switched back on, and the source that is already playing must follow without
    // another restart.
    TapOn(*again->FindChild("Music")->FindChild("Switch"));
    EXPECT_TRUE(SoundPlayer::MusicEnabled());
    EXPECT_FALSE(FindNamed("Tune")->Require<AudioSource>().IsMuted());
}

TEST_F(CityPopupsTest, TheDeveloperKeysNeedALevel) {
    _game->GetLevelsHandler().LoadPlayerBase();
    Settle();
    TapKey(Key::Space);
    RunFor(0.2);
    EXPECT_FALSE(_manager->IsOpened()) << "nothing to win at the base";
    _handler->LaunchNextLevel();
    Settle();
    TapKey(Key::Return);
    RunFor(0.2);
    // The key opens the popup in development builds alone. In other builds the press must do
    // nothing, and the rest of the test, which needs that popup, is left out.
    EXPECT_EQ(Count("LosePopup"), Application::IsDevelopmentBuild ? 1 : 0);
    if (!Application::IsDevelopmentBuild) {
        return;
    }

    // The finished level stands until the base is spawned; a key then must not open a second result popup.
    TapOn(*FindNamed("LosePopup")->FindChild("Panel")->FindChild("RestartButton"));
    // Stepped frame by frame to stop in the short span where the popup has closed but the old
    // level still stands; Settle() would run past it. The two assertions after the loop confirm
    // that span, and the limit of 600 frames keeps a popup that never closes from hanging the
    // test.
    for (int frame = 0; frame < 600 && _manager->IsOpened(); ++frame) {
        Step();
    }
    ASSERT_TRUE(_handler->IsLoading());
    ASSERT_TRUE(_game->GetCurrentLevel());
    TapKey(Key::Space);
    Settle();
    EXPECT_EQ(Count("WinPopup"), 0) << "the level was finished once";
    // The 20 coins and one advance are those of the loss; a win accepted here would have brought
    // 50 more and a second advance.
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Saved(), 1);
}

TEST_F(CityPopupsTest, KeysTypedIntoATextFieldAreNoDeveloperKeys) {
    // A level has to be running, since without one the keys open nothing and the test would prove
    // nothing.
    _handler->LaunchNextLevel();
    Settle();
    auto& field = Spawn(R"({"components": [{"type": "Canvas"}], "children": [{"name": "Line",
                            "components": [{"type": "Image"}, {"type": "TextField"}]}]})")
                      .FindChild("Line")
                      ->Require<TextField>();
    field.BeginEdit();
    Step();
    TapKey(Key::Space);
    TapKey(Key::Return);
    RunFor(0.2);
    // The edit is over by now, so the press that ended it must not have been taken as a developer
    // key as well.
    EXPECT_FALSE(field.IsEditing());
    EXPECT_FALSE(_manager->IsOpened());
}

} // namespace
} // namespace fennick::game
