/*
 * Follows a bolt that strikes an enemy and then turns to another one nearby, for as long as it has
 * ricochets left. The first test fires it from a gun into a group of enemies laid out so that each
 * one checks a different limit. The second launches it by hand, without a target, to look at its
 * state after a strike. A bolt remembers whom it has struck, and both the next target and later
 * contacts depend on that.
 */
#include "sandbox/weapons/lighting/LightingProjectile.h"

#include "../WeaponsFixture.h"
#include "sandbox/weapons/lighting/LightingWeapon.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class LightingTest : public WeaponsFixture {
protected:
    void Configure(EngineOptions& options) override {
        WeaponsFixture::Configure(options);
        WriteAsset("Templates/Test/LightingBolt", R"({"name": "LightingBolt",
            "components": [{"type": "RigidBody", "kinematic": true},
                {"type": "SphereCollider", "radius": 0.2, "trigger": true},
                {"type": "LightingProjectile", "_hitTemplate": "Templates/Test/Spark"}]})");
        WriteAsset("Templates/Test/LightingGun", R"({"name": "LightingGun",
            "components": [{"type": "LightingWeapon", "_template": "Templates/Test/LightingBolt"}]})");
        // The reload of 5 seconds leaves time to watch a single bolt from start to end before
        // another can follow.
        WriteSpells(R"([{"name": "Chain", "_mainType": "Lighting", "_spellData": {"type": "LightingData",
            "_weaponBaseTemplate": "Templates/Test/LightingGun", "_maxDistanceToRicochet": 4,
            "_stats": {"_damage": 10, "_shotDelayInMiliSecond": 5000, "_shotSpeed": 10, "_cubicDistance": [60, 60],
                       "_bulletCount": 5, "_ricochetCount": 2}}}])");
    }
};

TEST_F(LightingTest, ABoltStrikesEachLivingEnemyOnceAndRicochetsAtMostItsCount) {
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    // The bolt goes for the nearest, then on to the nearest that it has not struck and that lives: the dead one
    // stands nearer to the first than the second does.
    Damageable& first = SpawnDamageable("Enemy", {0, 0, 4}, 100, "First");
    // About 1.8 from the first enemy, against 3 for the second, so a choice by distance alone
    // would pick this one.
    Damageable& dead = SpawnDamageable("Enemy", {1.5f, 0, 5}, 1, "Dead");
    dead.DealDamage(1, Damageable::Team::Player);
    Damageable& second = SpawnDamageable("Enemy", {0, 0, 7}, 100, "Second");
    Damageable& third = SpawnDamageable("Enemy", {2.5f, 0, 9}, 100, "Third");
    // Three units from the third enemy and within the ricochet reach of 4, so only the spent count
    // can spare it.
    Damageable& fourth = SpawnDamageable("Enemy", {2.5f, 0, 12}, 100, "Fourth");
    Damageable& far = SpawnDamageable("Enemy", {-12, 0, 4}, 100, "Far");

    auto& gun = SpawnWeapon<LightingWeapon>(player, Spell());
    gun.StartShot();
    // The shot comes at 5.0 and the bolt has flown only about one unit by now, so it can still be
    // counted in the air.
    RunFor(5.1);
    ASSERT_EQ(CountNamed("LightingBolt"), 1);
    // The path over three enemies is about 4 + 3 + 3.2 units, roughly a second at this speed.
    RunFor(2);
    EXPECT_EQ(first.HP(), 90);
    EXPECT_EQ(second.HP(), 90);
    EXPECT_EQ(third.HP(), 90);
    EXPECT_EQ(fourth.HP(), 100) << "no ricochet left after the third";
    EXPECT_EQ(far.HP(), 100);
    EXPECT_EQ(CountNamed("LightingBolt"), 0) << "it ends with the strike after its last ricochet";
}

TEST_F(LightingTest, ABoltPassesThroughWhatItHasStruckAndFliesOnWithoutATargetInReach) {
    SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    Damageable& enemy = SpawnDamageable("Enemy", {0, 0, 3});
    auto& bolt = Launch<LightingProjectile>("Templates/Test/LightingBolt", Damageable::Team::Player, {});
    bolt.Init(10, true);
    bolt.InitLighting(1);
    const Handle<LightingProjectile> handle = bolt;

    // About five units of flight, enough to strike the enemy at 3 and come out behind its far side
    // at 3.5.
    RunFor(0.5);
    EXPECT_EQ(enemy.HP(), 90);
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle->HasStruck(enemy));
    // A ricochet is spent only on a turn to a new target, not on the strike itself.
    EXPECT_EQ(handle->RicochetsLeft(), 1) << "nothing to turn to";
    EXPECT_GT(handle->GetTransform().Position().z, 3.5f);

    // Met again, a struck enemy is passed by.
    handle->GetTransform().SetPosition({0, 0, 1.5f});
    RunFor(0.3);
    EXPECT_EQ(enemy.HP(), 90);
}

} // namespace
} // namespace fennick::sandbox
