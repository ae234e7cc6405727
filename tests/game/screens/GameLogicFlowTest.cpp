/*
 * Tests the popups that are opened by game-logic events or by name through the base screen, in a
 * scene without a city game. Events such as Win, Fail and Pause go in through the event manager,
 * the popups appear after a while, and taps on their buttons change the logic's state, which is
 * read back from its singleton. Each step runs time before it looks for a popup, and a popup has
 * to be open before its button can be tapped.
 */
#include "../GameFixture.h"

#include "engine/core/Time.h"
#include "game/screens/GameLogicPopups.h"
#include "game/screens/ResultPopups.h"
#include "persistence/saving/SaveManager.h"
#include "session/game/GameLogic.h"
#include "ui/popups/BaseScreen.h"

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::MainEnumEvent;

/// The game-logic flow, which the city does not use, in a scene of its own.
class GameLogicFlowTest : public GameFixture {
protected:
    // The base fixture fills in its options first; the folder with the test scene is then put
    // ahead of the folders already listed.
    void Configure(EngineOptions& options) override {
        GameFixture::Configure(options);
        options.assetFolders.insert(options.assetFolders.begin(), SourceFolder() / "tests/scenes");
    }

    void SetUp() override {
        GameFixture::SetUp();
        Restart("GameLogicFlow");
        // A frame is run at the new size before a test taps anything, as taps are aimed at where
        // the buttons stand on the screen.
        Screen::Get().Resize({360, 640});
        Step();
    }

    // Doubles as a check that a popup is open: with no such popup the handle is empty. The button
    // is looked for directly under the popup's "Panel" child, which the popup must have.
    Handle<SceneObject> Button(std::string_view popup, std::string_view button) const {
        const Handle<SceneObject> found = FindNamed(popup);
        return found ? found->FindChild("Panel")->FindChild(button) : Handle<SceneObject>();
    }

    static bool IsPaused() { return session::GameLogic::Instance().States().IsPaused(); }
    static bool IsStarted() { return session::GameLogic::Instance().States().IsStarted(); }
};

TEST_F(GameLogicFlowTest, TheGameLogicOpensItsPopupsFromTheCatalogueAndTheirButtonsAnswerIt) {
    RunFor(0.5);
    ASSERT_TRUE(Button("StartGamePopup", "Start"));
    EXPECT_FALSE(IsStarted());
    TapOn(*Button("StartGamePopup", "Start"));
    RunFor(0.5);
    EXPECT_TRUE(IsStarted()) << "the start popup's close starts the game";

    EventManager::Invoke(MainEnumEvent::Win);
    RunFor(3.5);
    ASSERT_TRUE(Button("WinPopup", "NextButton"));
    Tap({8, 8});
    RunFor(0.5);
    EXPECT_TRUE(FindNamed("WinPopup")) << "the background is deaf under a result";
    TapOn(*Button("WinPopup", "NextButton"));
    RunFor(0.5);
    EXPECT_FALSE(FindNamed("WinPopup"));
    EXPECT_TRUE(Button("StartGamePopup", "Start")) << "the next level begins with the start popup";
    TapOn(*Button("StartGamePopup", "Start"));
    RunFor(0.5);

    // The lose popup goes on by itself after two seconds of real time, even while the game is paused.
    EventManager::Invoke(MainEnumEvent::Fail);
    RunFor(3.5);
    ASSERT_TRUE(FindNamed("LosePopup"));
    EXPECT_EQ(FindNamed("LosePopup")->FindChild("Panel")->FindChild("Coins")->Require<Text>().GetText(), "0$")
        << "the label is left as it stands without a city game";
    EventManager::Invoke(MainEnumEvent::Pause);
    // With the scale at 0 a timer on game time would stand still, so the popup can go only by real
    // time. It is still there 5 seconds after the Fail event and gone after 6, which puts its
    // opening, two seconds earlier, at roughly 3 seconds or a little more.
    Time::Get().SetScale(0);
    RunFor(1.5);
    EXPECT_TRUE(FindNamed("LosePopup"));
    RunFor(1);
    EXPECT_FALSE(FindNamed("LosePopup"));
    // No ASSERT stands between the stop and this line, so a failed check cannot return early and
    // leave time stopped.
    Time::Get().SetScale(1);
    RunFor(0.5);
    EXPECT_TRUE(Button("StartGamePopup", "Start")) << "the restart asked for the start popup again";
}

TEST_F(GameLogicFlowTest, ThePauseLicenseBonusAndChestPopupsDoWhatTheirButtonsSay) {
    RunFor(0.5);
    TapOn(*Button("StartGamePopup", "Start"));
    RunFor(0.5);
    ui::BaseScreen& screen = *ui::BaseScreen::Instance();

    EventManager::Invoke(MainEnumEvent::Pause);
    ASSERT_TRUE(IsPaused());
    screen.OpenPopup<PausePopup>("PausePopup");
    RunFor(0.5);
    TapOn(*Button("PausePopup", "Resume"));
    RunFor(0.5);
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(FindNamed("PausePopup"));

    screen.OpenPopup<LicensePopup>("LicensePopup");
    RunFor(0.5);
    TapOn(*Button("LicensePopup", "Read"));
    TakeMessages();
    TapOn(*Button("LicensePopup", "Accept"));
    RunFor(0.5);
    // The default is 0, so a 1 shows that accepting was saved.
    EXPECT_EQ(persistence::SaveManager::Load<int>("LicenseAccept", 0), 1);
    EXPECT_FALSE(FindNamed("LicensePopup"));

    int thanks = 0;
    BonusLevelPopup& bonus = screen.OpenPopup<BonusLevelPopup>("BonusLevelPopup");
    // The callback refers to a local counter, so it must not outlive this test. The second bonus
    // popup is opened without callbacks, as its Play button is checked by the logged message
    // instead.
    bonus.Initialize({[&] { ++thanks; }});
    RunFor(0.5);
    TapOn(*Button("BonusLevelPopup", "NoThanks"));
    EXPECT_EQ(thanks, 1);
    screen.OpenPopup<BonusLevelPopup>("BonusLevelPopup");
    RunFor(0.5);
    // Drops what was logged so far, so that the message found next comes from the tap on Play.
    TakeMessages();
    TapOn(*Button("BonusLevelPopup", "Play"));
    EXPECT_THAT(TakeMessages(), Contains("This ADS Invoke"));

    screen.OpenPopup<ChestPopup>("ChestPopup");
    RunFor(0.5);
    TapOn(*Button("ChestPopup", "Ads"));
    EXPECT_THAT(TakeMessages(), Contains("Invoke ADS"));
    // The ad button leaves the popup open; it is Next that closes it.
    TapOn(*Button("ChestPopup", "Next"));
    RunFor(0.5);
    EXPECT_FALSE(FindNamed("ChestPopup"));
}

} // namespace
} // namespace fennick::game
