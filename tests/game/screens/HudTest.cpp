/*
 * Plays through the five shipped cities and checks the in-game interface against the state of each
 * level: the row of key buildings and the monster's health bar. The fixture boots from the loading
 * scene, waits out the cut scene and then finds the row, which the slot helpers depend on. Within
 * a city the tests deal damage straight to the buildings or the monster, let the interface catch
 * up, and compare what it shows. Whatever was taken from a level is fetched again after moving to
 * the next city.
 */
#include "../GameFixture.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "events/channel/EventKeys.h"
#include "game/city/Building.h"
#include "game/damage/Health.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/flow/LevelsHandler.h"
#include "game/monster/MonsterAI.h"
#include "game/screens/KeyBuildingSlots.h"

#include <set>

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::LevelEnum;

/// The shipped game scene and cities, booted from the loading screen.
class HudTest : public GameFixture {
protected:
    /// Boots into the first city and plays its cut scene, after which the interface shows.
    void Boot() {
        Restart("Scenes/Loading");
        RunFor(3);
        ASSERT_TRUE(Game::Instance() && Game::Instance()->GetCurrentLevel());
        PlayCutScene();
    }

    void PlayCutScene() {
        RunFor(4.5);
        // Looked up after each cut scene, so that Slot() and Standing() read the row of the
        // current city; neither may be called before this.
        _row = FindNamed("KeyBuildings");
        ASSERT_TRUE(_row) << "the interface shows after the cut scene";
    }

    /// Reports the level won and loads the next one.
    void NextCity() {
        LevelsHandler& handler = Game::Instance()->GetLevelsHandler();
        // The win is reported before the launch, so that the level launched is the one after it.
        handler.SendLevelCompleteActions(LevelResult::Win, "", "");
        handler.LaunchNextLevel();
        RunFor(3);
        ASSERT_TRUE(Game::Instance()->GetCurrentLevel());
        PlayCutScene();
    }

    // Takes an index from 0, while the objects are named from 1: Slot(0) is "Slot1".
    SceneObject& Slot(int i) const { return *_row->FindChild(fmt::format("Slot{}", i + 1)); }
    // A fallen building is told by its disabled image; the slot itself stays active.
    bool Standing(int i) const { return Slot(i).FindChild("Standing")->Require<Image>().IsEnabled(); }

    Handle<SceneObject> _row;
};

TEST_F(HudTest, TheRowShowsOneStandingBuildingForEachKeyBuildingOfEveryCityAndDimsEachThatFalls) {
    Boot();
    for (int city = 0; city < 5; ++city) {
        SCOPED_TRACE(city + 1);
        if (city > 0) {
            NextCity();
        }
        // A reference into the current level, so it is taken inside the loop and not kept across
        // NextCity().
        const auto& keys = Game::Instance()->GetCurrentLevel()->KeyBuildings();
        const int count = static_cast<int>(keys.size());
        // The checks below fell buildings 0 and 1 and expect a third still standing, and the row
        // has five slots, so both limits matter.
        ASSERT_THAT(count, AllOf(Ge(3), Le(5)));
        EXPECT_EQ(_row->Require<KeyBuildingSlots>().ShownSlots(), count);
        float sum = 0;
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Slot(i).IsActive(), i < count) << "slot " << i;
            if (i < count) {
                EXPECT_TRUE(Standing(i)) << "slot " << i;
                // Slots placed evenly about the middle have positions that cancel out, for
                // instance -60, 0 and 60. Hidden slots are left out, as their positions do not
                // show.
                sum += Slot(i).Require<AnchoredRect>().Position().x;
            }
        }
        EXPECT_NEAR(sum, 0, 0.01) << "the row is centred";

        // The second key building falls, as the monster reports it; then the first.
        keys[1]->GetHealth().DealDamage(keys[1]->GetHealth().GetMaxValue());
        // The event does not say which building fell, so the row has to find out from the
        // buildings. Felling the second one first catches a row that merely dims from the left:
        // with three buildings the slots must read standing, fallen, standing.
        EventManager::Invoke(LevelEnum::KeyBuildingDestroyed);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(Standing(i), i != 1) << "slot " << i;
        }
        keys[0]->GetHealth().DealDamage(keys[0]->GetHealth().GetMaxValue());
        EventManager::Invoke(LevelEnum::KeyBuildingDestroyed);
        EXPECT_FALSE(Standing(0));
        EXPECT_FALSE(Standing(1));
        EXPECT_TRUE(Standing(2));
    }
}

TEST_F(HudTest, EachMonstersBarStandsAtTheTopOfTheScreenAndFollowsItsHealth) {
    Boot();
    std::set<std::string> kinds;
    for (int city = 0; city < 5; ++city) {
        SCOPED_TRACE(city + 1);
        if (city > 0) {
            NextCity();
        }
        const Handle<MonsterAI> monster = Game::Instance()->GetCurrentLevel()->MonsterAI();
        ASSERT_TRUE(monster);
        // A set, so cities that share a monster count once; the five cities are expected to bring
        // three different names.
        kinds.insert(monster->Owner().Name());
        const Handle<SceneObject> bar = monster->Owner().FindChild("HealthBar");
        ASSERT_TRUE(bar);
        const Transform& fill = bar->FindChild("Back")->FindChild("Bar")->GetTransform();
        EXPECT_NEAR(fill.LocalScale().x, 1, 1e-4) << "full at the start";

        // On a canvas of its own over the screen, centred near the top above the row of key buildings, wherever
        // the monster walks.
        const auto onScreen = [&] {
            // Measures the bar afresh on each call, so the same code serves before and after the
            // monster moves.
            const AnchoredRect& back = bar->FindChild("Back")->Require<AnchoredRect>();
            return Rect{*back.ToScreen(back.Area().min), *back.ToScreen(back.Area().max)};
        };
        const Rect shown = onScreen();
        const Vector2 screen = Vector2(Screen::Get().Size());
        EXPECT_TRUE(bar->Require<Canvas>().FillsScreen());
        EXPECT_GE(shown.min.x, 0);
        EXPECT_LE(shown.max.x, screen.x);
        EXPECT_NEAR(shown.Center().x, screen.x / 2, screen.x * 0.05f);
        EXPECT_LE(shown.max.y, screen.y);
        // Screen heights grow upwards, so the bar's lower edge must lie in the top 15 percent:
        // above 850 on a screen 1000 pixels high.
        EXPECT_GT(shown.min.y, screen.y * 0.85f) << "at the top";
        const AnchoredRect& row = _row->Require<AnchoredRect>();
        EXPECT_GT(shown.min.y, row.ToScreen(row.Area().max)->y) << "above the key buildings";
        monster->Owner().GetTransform().SetPosition(monster->Owner().GetTransform().Position() + Vector3(6, 0, 4));
        Step(2);
        EXPECT_THAT(onScreen().min, IsNear(shown.min, 0.01f)) << "it stays put as the monster moves";

        Health& health = monster->GetHealth();
        health.DealDamage(health.GetMaxValue() / 4);
        Step(2);
        // The expected width is worked out from the health as it now stands. That alone would also
        // pass if no damage had been taken, 1 against 1, so the next check demands that the bar
        // has really shrunk.
        EXPECT_NEAR(fill.LocalScale().x, static_cast<float>(health.GetCurrentValue()) / health.GetMaxValue(), 1e-3);
        EXPECT_LT(fill.LocalScale().x, 0.8f);

        // More than is left after the first blow: of 100 points 75 remain and 100 are dealt, so
        // the bar must also cope with a blow that overshoots.
        health.DealDamage(health.GetMaxValue());
        Step(2);
        EXPECT_FALSE(bar->FindChild("Back")->IsActive()) << "a dead monster's bar is gone";
    }
    EXPECT_THAT(kinds, SizeIs(3)) << "every monster's template carries its bar";
}

} // namespace
} // namespace fennick::game
