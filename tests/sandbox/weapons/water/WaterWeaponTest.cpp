/*
 * Checks what one water blob does to what it hits. WriteWater gives the damage, the push and the
 * shove different numbers, so each logged value can be traced to its field. One test reads the two
 * hits from the log, and the other lets them move a real body.
 */
#include "sandbox/weapons/water/WaterWeapon.h"

#include "../HitLogFixture.h"
#include "sandbox/weapons/water/WaterProjectile.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class WaterWeaponTest : public HitLogFixture {
protected:
    void WriteWater(std::string_view more = "") {
        WriteSpells(fmt::format("[{}]", SpellOf("Jet", "WaterData", "Templates/Test/WaterGun",
                                                R"("_damage": 5, "_ragdollVelocity": 3, "_punchForce": 7,
            "_shotDelayInMiliSecond": 500, "_shotSpeed": 20, "_cubicDistance": [40, 40], "_bulletCount": 10)",
                                                more)));
    }
};

TEST_F(WaterWeaponTest, ABlobHitsThenShovesItsTargetAwayAlongTheGround) {
    WriteWater();
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    Target enemy = SpawnTarget("Enemy", {0, 0, 6});
    auto& gun = SpawnWeapon<WaterWeapon>(player, Spell());
    // Ending the shot in its own event leaves one blob, so the bullet count falls from 10 to 9.
    gun.OnShot.Add([&] { gun.EndShot(); });
    gun.StartShot();
    // The delay takes 0.5 s and 6 units at speed 20 take about 0.3 s, so the blob has landed well
    // before the end.
    RunFor(1.5);

    ASSERT_THAT(enemy.log.hits, SizeIs(2));
    const LoggedHit& hit = enemy.log.hits[0];
    EXPECT_EQ(hit.value, 5);
    EXPECT_EQ(hit.team, Damageable::Team::Player);
    ASSERT_TRUE(hit.direction);
    EXPECT_FLOAT_EQ(glm::length(*hit.direction), 1);
    EXPECT_LT(hit.direction->y, -0.1f) << "the blob flies above the target's middle, so its own push leans down";
    // The first hit carries the damage of 5 and the _ragdollVelocity of 3, and keeps the blob's
    // downward lean.
    EXPECT_EQ(hit.power, 3);

    const LoggedHit& shove = enemy.log.hits[1];
    // The shove does no damage and belongs to no player's side. Its direction is flattened to the
    // ground and its power is the _punchForce of 7.
    EXPECT_EQ(shove.value, 0);
    EXPECT_EQ(shove.team, Damageable::Team::Neitral);
    ASSERT_TRUE(shove.direction);
    EXPECT_THAT(*shove.direction, IsNear(Vector3(0, 0, 1), 1e-5f));
    EXPECT_EQ(shove.power, 7);
    // Both hits come at the same moment, so their order in the log is what tells them apart.
    EXPECT_EQ(shove.time, hit.time);

    EXPECT_EQ(enemy.damageable.HP(), 95);
    EXPECT_EQ(gun.BulletCount(), 9);
    EXPECT_EQ(CountNamed("Blob"), 0);
}

TEST_F(WaterWeaponTest, ABlobDrivesABodyAwayThroughItsHitReactions) {
    WriteWater();
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    // With gravity off and rotation frozen, the crate neither falls nor tumbles, so its change of
    // position comes from the two pushes.
    SceneObject& enemy = Spawn(R"({"name": "Crate", "position": [0, 0, 6],
        "components": [{"type": "RigidBody", "gravity": false, "freeze": ["Rotation"]},
            {"type": "BoxCollider", "size": [1, 2, 1]}, {"type": "RepulsionDamagableEffect"},
            {"type": "Damageable", "_team": "Enemy", "_maxHp": 100}]})");
    auto& gun = SpawnWeapon<WaterWeapon>(player, Spell());
    gun.OnShot.Add([&] { gun.EndShot(); });
    gun.StartShot();
    RunFor(2);
    const Vector3 position = enemy.GetTransform().Position();
    EXPECT_GT(position.z, 10) << "pushed at 3 and shoved at 7 units a second, dying away";
    EXPECT_NEAR(position.x, 0, 1e-3f);
    EXPECT_EQ(enemy.Require<Damageable>().HP(), 95);
}

} // namespace
} // namespace fennick::sandbox
