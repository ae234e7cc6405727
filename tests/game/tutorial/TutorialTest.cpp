/*
 * Plays through the guided tutorial and the control prompt popup, and checks what is locked, shown
 * and counted on the way. The first fixture builds a small HUD with three buttons, a pointing hand
 * and an object to reveal; the end of the cut scene starts the guidance, and presses or the
 * level's end finish it. The second opens the popup on a screen of its own, with the input config
 * written before a restart so that it decides which prompt appears. Events are counted from before
 * the action that should raise them.
 */
#include "../flow/FlowFixture.h"

#include "engine/canvas/controls/Button.h"
#include "engine/tween/TweenPlayer.h"
#include "game/tutorial/TutControl.h"
#include "game/tutorial/TutorialPopup.h"
#include "ui/popups/BaseScreen.h"

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::LevelEnum;
using events::TutorEnum;

/// Three tutorial buttons across the middle of the screen: the first two are steps, the third is only locked.
class TutorialTest : public FlowFixture {
protected:
    // Button A needs one press and B needs secondNeed presses. C is in no step, so it stays locked
    // for as long as the guidance runs.
    void SpawnTutorial(int secondNeed) {
        // x is the offset from the centre of the screen. At 60 wide the buttons at -100, 0 and 100
        // do not overlap, so a press lands on one of them only.
        const auto tutButton = [](std::string_view name, int x, bool usable) {
            return fmt::format(R"({{"name": "{}", "components": [
                {{"type": "AnchoredRect", "anchors": "Center", "size": [60, 60], "position": [{}, 0]}},
                {{"type": "Image"}}, {{"type": "Button"}}, {{"type": "TweenPlayer"}},
                {{"type": "TutButton", "_button": "#Button", "_overrideBehaviour": "#TweenPlayer",
                 "_needToClick": {}}}]}})",
                               name, x, usable);
        };
        // The finger is drawn over the button it points at, so its image must let the pointer
        // through. If it blocked, the taps meant for the button would end on the hand.
        SceneObject& root = Spawn(fmt::format(R"({{"name": "Hud", "components": [{{"type": "Canvas"}},
            {{"type": "TutControl", "_clickHand": "Hand#TutorialClickControl",
              "_tutSteps": [{{"_tutButton": "A#TutButton", "_needToClick": 1}},
                            {{"_tutButton": "B#TutButton", "_needToClick": {}}}]}}],
            "children": [{}, {}, {},
                {{"name": "Hand", "components": [{{"type": "TutorialClickControl", "_finger": "Finger"}}],
                 "children": [{{"name": "Finger", "active": false, "components": [{{"type": "AnchoredRect",
                    "anchors": "Center", "size": [40, 40]}}, {{"type": "Image", "blocksPointer": false}}]}}]}},
                {{"name": "Extra", "active": false, "components": []}},
                {{"name": "Shower", "components": [{{"type": "TutObject", "_tutorialObject": "../Extra"}}]}}]}})",
                                              secondNeed, tutButton("A", -100, true), tutButton("B", 0, true),
                                              tutButton("C", 100, false)));
        _hud = root;
        _control = root.Require<TutControl>();
        Step();
    }

    Button& ButtonOf(std::string_view name) const { return _hud->FindChild(name)->Require<Button>(); }
    bool Locked(std::string_view name) const { return !ButtonOf(name).IsInteractable(); }
    Handle<SceneObject> Finger() const { return _hud->FindChild("Hand")->FindChild("Finger"); }
    Vector3 Place(std::string_view name) const { return _hud->FindChild(name)->GetTransform().Position(); }
    // Takes the same offset as the button's position: Press(-100) taps x 80, the centre of A on a
    // 360 wide screen.
    void Press(int x) { Tap({180.0f + float(x), 320}); }

    Handle<SceneObject> _hud;
    Handle<TutControl> _control;
};

TEST_F(TutorialTest, OnTheFirstLevelTheHandLeadsFromStepToStepWhileTheOtherButtonsAreLocked) {
    SpawnGame();
    Settle();
    SpawnTutorial(3);
    // Counting begins before the cut scene ends, so an end raised too early would also be seen.
    const auto ends = Count(TutorEnum::TutorEnd);
    EventManager::Invoke(LevelEnum::CutSceneEnded);
    EXPECT_TRUE(_control->Active());
    EXPECT_THAT(std::vector<bool>({Locked("A"), Locked("B"), Locked("C")}), ElementsAre(false, false, true));
    EXPECT_FALSE(_hud->FindChild("C")->Require<TweenPlayer>().IsEnabled());
    ASSERT_TRUE(Finger()->IsActive());
    EXPECT_THAT(Finger()->GetTransform().Position(), IsNear(Place("A")));
    EXPECT_TRUE(_hud->FindChild("Extra")->IsActive()) << "tutorial objects appear";

    // C is locked, so its press must neither advance the step nor count towards A's single press.
    Press(100);
    EXPECT_EQ(_control->CurrentStep(), 0) << "a locked button takes no press";
    Press(-100);
    EXPECT_EQ(_control->CurrentStep(), 1);
    EXPECT_THAT(Finger()->GetTransform().Position(), IsNear(Place("B")));
    Press(0);
    // Two of three presses leave the index at 1 and the end uncounted. The next one finishes the
    // last step, which hides the finger, unlocks C and switches its tween back on.
    Press(0);
    EXPECT_EQ(_control->CurrentStep(), 1) << "the second step needs three presses";
    EXPECT_EQ(*ends, 0);
    Press(0);
    EXPECT_EQ(*ends, 1);
    EXPECT_FALSE(Finger()->IsActive());
    EXPECT_THAT(std::vector<bool>({Locked("A"), Locked("B"), Locked("C")}), ElementsAre(false, false, false));
    EXPECT_TRUE(_hud->FindChild("C")->Require<TweenPlayer>().IsEnabled());
    Press(100);
    EXPECT_TRUE(_control->Active()) << "it stays begun";
}

TEST_F(TutorialTest, TheLevelEndingMidwayUnlocksEveryButton) {
    SpawnGame();
    Settle();
    SpawnTutorial(1);
    EventManager::Invoke(LevelEnum::CutSceneEnded);
    ASSERT_TRUE(Locked("C"));
    EventManager::Invoke(LevelEnum::EndLevel);
    // Nothing was pressed, so both steps are still open when the level ends. A second end has to
    // leave the buttons unlocked and the finger hidden.
    EventManager::Invoke(LevelEnum::EndLevel);
    EXPECT_THAT(std::vector<bool>({Locked("A"), Locked("B"), Locked("C")}), ElementsAre(false, false, false));
    EXPECT_FALSE(Finger()->IsActive());
}

TEST_F(TutorialTest, ALaterLevelOnlyEndsTheTutorial) {
    // Saved before the game is spawned, so that it starts with this progress. The assertion after
    // the launch confirms the premise that the level is no longer the first.
    persistence::SaveManager::Save<int>("LevelProgression", 1);
    SpawnGame();
    Settle();
    _handler->LaunchNextLevel();
    Settle();
    ASSERT_FALSE(_handler->IsFirstLevel());
    SpawnTutorial(1);
    const auto begins = Count(TutorEnum::TutorBegin);
    const auto ends = Count(TutorEnum::TutorEnd);
    EventManager::Invoke(LevelEnum::CutSceneEnded);
    EXPECT_EQ(*begins, 0);
    // The end is raised without a begin, so a listener waiting for the tutorial to be over is
    // still released on later levels.
    EXPECT_EQ(*ends, 1);
    EXPECT_FALSE(_control->Active());
    EXPECT_FALSE(Locked("C"));
    EXPECT_FALSE(_hud->FindChild("Extra")->IsActive());
}

/// The control prompt popup, from the shipped catalogue, on a screen of its own.
class TutorialPopupTest : public GameFixture {
protected:
    TutorialPopup& Open() {
        SceneObject& canvas = Spawn(R"({"name": "Screen", "components": [{"type": "Canvas"},
            {"type": "BaseScreen", "popupsParentToScale": "Popups"}], "children": [{"name": "Popups"}]})");
        Step();
        return canvas.Require<ui::BaseScreen>().OpenPopup<TutorialPopup>("TutorialPopup");
    }
};

TEST_F(TutorialPopupTest, ThePromptPausesTheGameUntilATap) {
    WriteAsset("Configs/InputConfig", R"({"type": "InputConfig", "Type": "Taps"})");
    // The config has to be in place before the restart, and the screen is then sized so that the
    // tap at (180, 320) hits its middle.
    Restart();
    Screen::Get().Resize({360, 640});
    // The same event both pauses and resumes, so the count tells the state: one means paused, two
    // means running again.
    const auto pauses = Count(events::MainEnumEvent::Pause);
    TutorialPopup& popup = Open();
    int ended = 0;
    popup.Ended.Add({&popup, [&] { ++ended; }});
    Handle<SceneObject> taps = popup.Owner().FindChild("Taps");
    // Opening alone does not show the prompt. The popup starts during the next frame, and only
    // then is the child that matches the input type switched on.
    EXPECT_FALSE(taps->IsActive());
    Step();
    EXPECT_TRUE(popup.IsStarted());
    EXPECT_TRUE(taps->IsActive());
    EXPECT_FALSE(popup.Owner().FindChild("Swipe")->IsActive());
    RunFor(0.3);
    EXPECT_EQ(*pauses, 1);
    Tap({180, 320});
    EXPECT_EQ(*pauses, 2) << "the tap undoes the pause";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(popup.IsStarted());
}

TEST_F(TutorialPopupTest, WithoutAPromptForTheInputNothingPausesAndATapStillEnds) {
    WriteAsset("Configs/InputConfig", R"({"type": "InputConfig", "Type": "SwipeTorsion"})");
    Restart();
    Screen::Get().Resize({360, 640});
    const auto pauses = Count(events::MainEnumEvent::Pause);
    TutorialPopup& popup = Open();
    RunFor(0.3);
    EXPECT_FALSE(popup.Owner().FindChild("Taps")->IsActive());
    EXPECT_EQ(*pauses, 0);
    Tap({180, 320});
    // The closing tap must stay silent too. Since the event toggles, raising it here would pause a
    // game that had never been paused.
    EXPECT_EQ(*pauses, 0);
    EXPECT_FALSE(popup.IsStarted());
}

} // namespace
} // namespace fennick::game
