/*
 * Checks a damageable that loses a single point per hit, whatever the hit's size, and then raises
 * a timed shield, and the component that copies a damageable's points to a progress bar. SetUp
 * spawns one enemy with three points and a half-second shield; the first four tests hit it, let
 * time pass and read the points and the visual child. The last test spawns a plain damageable with
 * a bar instead. The order of hits and waits decides the results.
 */
#include "sandbox/damage/DamagableWithShield.h"

#include "../SandboxFixture.h"
#include "sandbox/damage/DamagableProgressBar.h"
#include "session/levels/LevelManager.h"
#include "ui/widgets/Progressbar.h"

namespace fennick::sandbox {
namespace {

using Team = Damageable::Team;

class DamagableWithShieldTest : public SandboxFixture {
protected:
    void SetUp() override {
        SandboxFixture::SetUp();
        _object = &Spawn(R"({"components": [{"type": "DamagableWithShield", "_team": "Enemy", "_maxHp": 3,
                "_duration": 0.5, "_shieldVisual": "Shield"}],
            "children": [{"name": "Shield"}]})");
        _shield = &_object->Require<DamagableWithShield>();
    }

    // Asks the visual child rather than the component, so a shield that runs without being shown
    // fails here although IsShielded would pass.
    bool IsShieldShown() const { return _object->FindChild("Shield")->IsActive(); }

    SceneObject* _object = nullptr;
    DamagableWithShield* _shield = nullptr;
};

TEST_F(DamagableWithShieldTest, EachHitCostsOnePointAndShieldsItForItsDuration) {
    EXPECT_FALSE(IsShieldShown());
    _shield->DealDamage(50, Team::Player);
    _shield->DealDamage(50, Team::Player);
    RunFor(0.3);
    // Lands 0.3 s into the shield and must not restart it: a fresh 0.5 s from here would still be
    // running at 0.6 s, when the shield has to be gone.
    _shield->DealDamage(50, Team::Player);
    EXPECT_EQ(_shield->HP(), 2) << "three hits in one shield cost one point";
    EXPECT_TRUE(IsShieldShown());

    RunFor(0.3);
    EXPECT_FALSE(IsShieldShown());
    // Two points are left, so this hit leaves one, and the next, after the new shield has run out,
    // leaves none.
    _shield->DealDamage(50, Team::Player);
    RunFor(0.6);
    _shield->DealDamage(50, Team::Player);
    EXPECT_EQ(_shield->HP(), 0);
    EXPECT_FALSE(_shield->IsAlive());
    EXPECT_FALSE(IsShieldShown()) << "the dead are not shielded";
}

TEST_F(DamagableWithShieldTest, AFriendlyHitCostsNothingButRaisesTheShield) {
    _shield->DealDamage(1, Team::Enemy);
    EXPECT_EQ(_shield->HP(), 3);
    EXPECT_TRUE(_shield->IsShielded());
    _shield->DealDamage(1, Team::Player);
    EXPECT_EQ(_shield->HP(), 3);
}

TEST_F(DamagableWithShieldTest, ALoadedLevelOrADeactivationDropsTheShield) {
    _shield->DealDamage(1, Team::Player);
    session::LevelManager::LevelLoaded().Invoke();
    EXPECT_FALSE(IsShieldShown());
    _shield->DealDamage(1, Team::Player);
    EXPECT_EQ(_shield->HP(), 1);

    _object->SetActive(false);
    _object->SetActive(true);
    EXPECT_FALSE(IsShieldShown());
    _shield->DealDamage(1, Team::Player);
    EXPECT_FALSE(_shield->IsAlive()) << "it was not left shielded for good";

    // Brings the dead one back to three points, so that the hit below tests the disabled state and
    // not a dead target.
    _shield->ResetHP();
    _shield->SetEnabled(false);
    _shield->DealDamage(1, Team::Player);
    EXPECT_TRUE(IsShieldShown()) << "a disabled damageable on an active object keeps its shield running";
    session::LevelManager::LevelLoaded().Invoke();
    EXPECT_TRUE(IsShieldShown()) << "and hears no loaded level";
    RunFor(0.6);
    EXPECT_FALSE(IsShieldShown());
}

TEST_F(DamagableWithShieldTest, ADeactivationEndsTheShieldOfADisabledOneToo) {
    _shield->SetEnabled(false);
    _shield->DealDamage(1, Team::Player);
    ASSERT_TRUE(IsShieldShown());
    _object->SetActive(false);
    EXPECT_FALSE(_shield->IsShielded()) << "its routine ended with the deactivation";
    // The object is still inactive, yet the hit costs a point, 2 to 1. It must not leave the
    // visual on, as no routine would be there to hide it.
    _shield->DealDamage(1, Team::Player);
    EXPECT_EQ(_shield->HP(), 1);

    _object->SetActive(true);
    _shield->SetEnabled(true);
    EXPECT_FALSE(IsShieldShown()) << "no shield is shown that no routine will lift";
    _shield->DealDamage(1, Team::Player);
    EXPECT_FALSE(_shield->IsAlive());
}

TEST_F(DamagableWithShieldTest, TheBarShowsThePointsFromTheFirstFrameWhileEnabled) {
    SceneObject& object = Spawn(R"({"components": [
            {"type": "Damageable", "_team": "Enemy", "_maxHp": 4},
            {"type": "Progressbar", "bar": "Bar", "barBg": "Back"},
            {"type": "DamagableProgressBar", "_damagable": "."}],
        "children": [{"name": "Back"}, {"name": "Bar", "scale": [2, 1, 1]}]})");
    Damageable& damageable = object.Require<Damageable>();
    ui::Progressbar& progress = object.Require<ui::Progressbar>();
    damageable.SetHP(3);
    Step();
    EXPECT_EQ(progress.maxPoints, 4);
    EXPECT_EQ(progress.curPoints, 3);

    damageable.DealDamage(1, Team::Player);
    EXPECT_EQ(progress.curPoints, 2);
    // A full bar has scale 2, so 2 of 4 points shrink it to 1.
    EXPECT_FLOAT_EQ(object.FindChild("Bar")->GetTransform().LocalScale().x, 1.0f);

    object.Require<DamagableProgressBar>().SetEnabled(false);
    damageable.DealDamage(1, Team::Player);
    EXPECT_EQ(progress.curPoints, 2);
    object.Require<DamagableProgressBar>().SetEnabled(true);
    damageable.SetMAXHp(8);
    // The hit that the disabled bar missed left one point; this one takes it and makes the bar
    // read both values again.
    damageable.DealDamage(1, Team::Player);
    EXPECT_EQ(progress.maxPoints, 8) << "a new maximum shows at the next change";
    EXPECT_EQ(progress.curPoints, 0);
}

} // namespace
} // namespace fennick::sandbox
