/*
 * Checks a weapon that fires no projectile but burns whatever its beam meets, one tick per shot
 * delay, and shows a beam object while it shoots. The tests turn the weapon's holder to aim, let
 * time pass, and compare the hits logged on each target with the bullets spent. Ticks follow the
 * running time of the whole test, so each `RunFor` carries on from where the last one stopped.
 */
#include "sandbox/weapons/laser/LaserWeapon.h"

#include "../HitLogFixture.h"
#include "engine/math/Rotations.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class LaserWeaponTest : public HitLogFixture {
protected:
    LaserWeapon& SpawnLaser() {
        WriteSpells(fmt::format("[{}]", SpellOf("Laser", "LaserData", "Templates/Test/Laser",
                                                R"("_damage": 2, "_ragdollVelocity": 4, "_scaleMultiplay": 1.5,
            "_shotDelayInMiliSecond": 250, "_bulletCount": 20)")));
        Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
        auto& laser = SpawnWeapon<LaserWeapon>(player, Spell());
        // Added after the weapon is set up, so the first filling of its ammunition is not counted
        // as a tick.
        laser.OnBulletCountChange.Add([this](int) { ++_ticks; });
        return laser;
    }

    // Relies on the laser template having a child of that name, as the result of the search is
    // dereferenced unchecked.
    SceneObject& Beam(const LaserWeapon& laser) { return *laser.Owner().FindChild("Beam"); }

    int _ticks = 0;
};

TEST_F(LaserWeaponTest, ItBurnsTheFirstDamageableAlongItsForwardAxisAndSpendsABulletEachTickHitOrNot) {
    Spawn(R"({"name": "Glass", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [2, 2, 0.2]}]})");
    Target near = SpawnTarget("Enemy", {0, 0, 6}, "Near");
    Target far = SpawnTarget("Enemy", {0, 0, 10}, "Far");
    Target side = SpawnTarget("Enemy", {5, 0, 0}, "Side");
    LaserWeapon& laser = SpawnLaser();
    laser.StartShot();
    // Ticks at 0.25, 0.5, 0.75 and 1.0, with the next due at 1.25. Four hits of 2 leave 92 health,
    // and 20 bullets become 16.
    RunFor(1.1);
    EXPECT_EQ(_ticks, 4) << "one each quarter second";
    ASSERT_THAT(near.log.hits, SizeIs(4)) << "what carries no damageable does not stop the beam";
    EXPECT_THAT(near.log.hits[0].direction, Optional(IsNear(Vector3(0, 0, 1), 1e-5f)));
    EXPECT_EQ(near.log.hits[0].power, 4);
    EXPECT_EQ(near.log.hits[0].team, Damageable::Team::Player);
    EXPECT_EQ(near.damageable.HP(), 92);
    EXPECT_THAT(far.log.hits, IsEmpty());
    EXPECT_EQ(laser.BulletCount(), 16);

    // The laser aims where its holder faces.
    laser.Owner().Parent()->GetTransform().SetRotation(FromEuler({0, 90, 0}));
    // Runs on to 1.6 and so takes in the ticks at 1.25 and 1.5, both on the target at the side.
    RunFor(0.5);
    EXPECT_THAT(side.log.hits, SizeIs(2));
    EXPECT_THAT(laser.Direction(), IsNear(Vector3(1, 0, 0), 1e-5f));

    // Turned to where nothing stands. The ticks at 1.75 and 2.0 hit no one, yet bring the bullets
    // from 14 to 12.
    laser.Owner().Parent()->GetTransform().SetRotation(FromEuler({0, 180, 0}));
    RunFor(0.5);
    EXPECT_THAT(side.log.hits, SizeIs(2));
    EXPECT_THAT(near.log.hits, SizeIs(4));
    EXPECT_EQ(laser.BulletCount(), 12) << "a miss costs a bullet too";
}

TEST_F(LaserWeaponTest, TheBeamShowsOnlyWhileShootingAndFacesAwayFromTheAimAtTheSpellsScale) {
    SpawnTarget("Enemy", {0, 0, 6});
    LaserWeapon& laser = SpawnLaser();
    EXPECT_FALSE(Beam(laser).IsActive()) << "hidden from the start of use";
    // Long enough for two ticks, had the laser been burning.
    RunFor(0.6);
    EXPECT_EQ(laser.BulletCount(), 20) << "nothing burns before shooting starts";

    laser.StartShot();
    laser.Owner().Parent()->GetTransform().SetRotation(FromEuler({0, 90, 0}));
    Step();
    ASSERT_TRUE(Beam(laser).IsActive());
    EXPECT_THAT(Beam(laser).GetTransform().Forward(), IsNear(Vector3(-1, 0, 0), 1e-5f));
    EXPECT_THAT(Beam(laser).GetTransform().LocalScale(), IsNear(Vector3(1.5f), 1e-5f));

    laser.UpdateLaserSettings(7);
    // The beam object faces backwards, so its length runs along its own negative z. The end piece
    // sits half a unit beyond the last point.
    EXPECT_THAT(Beam(laser).Require<LineRenderer>().Points().at(0), IsNear(Vector3(0, 0, -7)));
    EXPECT_THAT(Beam(laser).FindChild("End")->GetTransform().LocalPosition(), IsNear(Vector3(0, 0, -7.5f)));

    laser.EndShot();
    // Checked without a step in between: the beam has to vanish within the call itself.
    EXPECT_FALSE(Beam(laser).IsActive());
    const int bullets = laser.BulletCount();
    RunFor(0.6);
    EXPECT_EQ(laser.BulletCount(), bullets);
}

TEST_F(LaserWeaponTest, ALaserDeactivatedInUseBurnsAgainOnceActive) {
    Target enemy = SpawnTarget("Enemy", {0, 0, 6});
    LaserWeapon& laser = SpawnLaser();
    laser.StartShot();
    RunFor(0.3);
    ASSERT_THAT(enemy.log.hits, SizeIs(1));

    laser.Owner().SetActive(false);
    RunFor(0.6);
    EXPECT_THAT(enemy.log.hits, SizeIs(1));
    laser.Owner().SetActive(true);
    // Two more ticks fit into 0.6 seconds, without another `StartShot`, which makes three hits in
    // all.
    RunFor(0.6);
    EXPECT_THAT(enemy.log.hits, SizeIs(3));
}

} // namespace
} // namespace fennick::sandbox
