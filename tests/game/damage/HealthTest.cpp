/*
 * Checks that health stays within its bounds, when it tells its listeners, and how a bar follows
 * it through that event. Damage, healing and the question whether it is dead raise the event,
 * while the plain setters change values quietly, so the order of calls decides what a listener
 * sees.
 */
#include "game/damage/Health.h"

#include "../CityTest.h"
#include "engine/scene/SceneObject.h"
#include "game/damage/HealthProgressBar.h"
#include "ui/widgets/Progressbar.h"

namespace fennick::game {
namespace {

class HealthTest : public CityTest {};

TEST_F(HealthTest, DamageAndRestoreStayWithinZeroAndTheMaximumAndEachRaisesTheEvent) {
    Health& health = Spawn(R"({"components": [{"type": "Health"}]})").Require<Health>();
    int raised = 0;
    health.HPChanged.Add([&raised] { ++raised; });

    health.DealDamage(5);
    EXPECT_EQ(health.GetCurrentValue(), 0);
    EXPECT_TRUE(health.GetIsDead());
    health.Restore(10);
    // Restoring 10 from zero stops at 3, the maximum when the JSON gives none.
    EXPECT_EQ(health.GetCurrentValue(), 3);
    EXPECT_FALSE(health.GetIsDead());
    EXPECT_EQ(raised, 4) << "two changes and two queries";

    health.SetMaxHealth(10);
    health.Reset();
    health.SetCurrentHealth(0);
    EXPECT_EQ(raised, 4) << "setting a value raises nothing";
    EXPECT_TRUE(health.GetIsDead());
    // GetIsDead is not a plain getter: asking raises the event, here for the fifth time.
    EXPECT_EQ(raised, 5);
}

TEST_F(HealthTest, TheFirstFrameMarksALoadedHealthDeadAndTellsItsListeners) {
    Health& health =
        Spawn(R"({"components": [{"type": "Health", "maxHealth": 5, "currentHealth": 0}]})").Require<Health>();
    int raised = 0;
    health.HPChanged.Add([&raised] { ++raised; });
    Step();
    // This count comes before GetIsDead, which would raise the event once more.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(health.GetIsDead());
    EXPECT_EQ(health.GetMaxValue(), 5);
}

TEST_F(HealthTest, TheBarShowsAQuietlySetMaximumOnlyAtTheNextQueryAndNotWhileDisabled) {
    SceneObject& bar = Spawn(R"({"components": [
            {"type": "Health", "maxHealth": 4, "currentHealth": 4},
            {"type": "Progressbar", "bar": "Bar", "barBg": "Back"},
            {"type": "HealthProgressBar", "_health": "."}],
        "children": [{"name": "Back"}, {"name": "Bar", "scale": [2, 1, 1]}]})");
    Health& health = bar.Require<Health>();
    ui::Progressbar& progress = bar.Require<ui::Progressbar>();
    Step();
    EXPECT_EQ(progress.maxPoints, 4);
    EXPECT_EQ(progress.curPoints, 4);

    health.SetMaxHealth(8);
    health.Reset();
    EXPECT_EQ(progress.maxPoints, 4) << "nothing was raised yet";
    // Called for its event alone; the answer is not needed.
    health.GetIsDead();
    EXPECT_EQ(progress.maxPoints, 8);
    EXPECT_EQ(progress.curPoints, 8);

    bar.Require<HealthProgressBar>().SetEnabled(false);
    health.DealDamage(6);
    EXPECT_EQ(progress.curPoints, 8);
    bar.Require<HealthProgressBar>().SetEnabled(true);
    // The 6 points dealt while the bar was disabled left 8 - 6 = 2, so this brings it to 1.
    health.DealDamage(1);
    EXPECT_EQ(progress.curPoints, 1);
    // One of 8 points, times the bar's own starting width of 2, is 0.25.
    EXPECT_FLOAT_EQ(bar.FindChild("Bar")->GetTransform().LocalScale().x, 0.25f);
}

} // namespace
} // namespace fennick::game
