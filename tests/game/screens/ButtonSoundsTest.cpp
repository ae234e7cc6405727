#include "../GameFixture.h"

#include "game/screens/PopupsManager.h"
#include "game/tutorial/TutControl.h"
#include "presentation/sound/SoundPlayer.h"
#include "presentation/sound/SoundSystem.h"
#include "support/SoundEar.h"
#include "ui/popups/BaseScreen.h"

namespace fennick::game {
namespace {

using namespace testing;

/// The shipped game's buttons, tapped as a player goes from the first battle to the base and its popups.
class ButtonSoundsTest : public GameFixture {
protected:
    /// Taps the object at that path from the first object named by its first step, and gives the clicks heard.
    long Clicks(std::string_view path) {
        const Handle<SceneObject> object = FindPath(path);
        EXPECT_TRUE(object) << path;
        if (!object) {
            return -1;
        }
        _ear->keys.clear();
        TapOn(*object);
        RunFor(0.6);
        return std::ranges::count(_ear->keys, "Click");
    }

    Handle<Ear> _ear;
};

TEST_F(ButtonSoundsTest, EveryTapOnAButtonClicksOnce) {
    Restart("Scenes/Loading");
    RunFor(8);
    ASSERT_TRUE(TutControl::Instance() && TutControl::Instance()->Active());
    _ear = World::Get().Create("Ear").Add<Ear>();
    presentation::SoundPlayer::Initialize(_ear.As<presentation::ISoundSystem>());

    EXPECT_EQ(Clicks("InGameUI/Squad"), 1);
    EXPECT_EQ(Clicks("InGameUI/Sniper"), 1);
    EXPECT_EQ(Clicks("Visual/Scope"), 0) << "the shot has a sound of its own";
    const Handle<PopupsManager> results = World::Get().FindRoot("Screen")->Require<PopupsManager>();
    ui::BaseScreen::Instance()->OpenPopup<ui::Popup>(*results->WinPopup());
    RunFor(0.5);
    EXPECT_EQ(Clicks("WinPopup/Panel/NextButton"), 1);
    RunFor(4);

    EXPECT_EQ(Clicks("DailyReward/Panel/Collect"), 1) << "collecting";
    EXPECT_EQ(Clicks("DailyReward/Panel/Collect"), 1) << "closing";
    EXPECT_EQ(Clicks("TopBar/Quests"), 1);
    EXPECT_EQ(Clicks("QuestsPopup/Panel/Close"), 1);
    EXPECT_EQ(Clicks("TopBar/Settings"), 1);
    EXPECT_EQ(Clicks("SettingsPopup/Panel/Music/Switch"), 1);
    EXPECT_EQ(Clicks("SettingsPopup/Panel/Close"), 1);
    EXPECT_EQ(Clicks("StartGamePopup/Start"), 1);
}

} // namespace
} // namespace fennick::game
