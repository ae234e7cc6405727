/*
 * Checks a weapon that fires four water weapons at once, one along each horizontal world axis. The
 * cascade owns the children A to D and makes them shoot, while the bullets are counted on the
 * cascade itself. The test turns the owner, fires one volley, then looks at each child and at the
 * one enemy in the path.
 */
#include "sandbox/weapons/watercascade/WaterCascadeWeapon.h"

#include "../HitLogFixture.h"
#include "engine/math/Rotations.h"
#include "sandbox/weapons/water/WaterWeapon.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class WaterCascadeWeaponTest : public HitLogFixture {};

TEST_F(WaterCascadeWeaponTest, AVolleyFiresTheRingAlongTheWorldAxesAndCostsOneBullet) {
    WriteSpells(fmt::format("[{}]", SpellOf("Cascade", "WaterCascadeData", "Templates/Test/Cascade",
                                            R"("_damage": 5, "_punchForce": 7, "_shotDelayInMiliSecond": 500,
            "_shotSpeed": 20, "_cubicDistance": [40, 40], "_bulletCount": 10)")));
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    // Neither the owner's facing nor the enemy's bearing turns the ring.
    player.GetTransform().SetRotation(FromEuler({0, 45, 0}));
    Target enemy = SpawnTarget("Enemy", {8, 0, 0});
    auto& cascade = SpawnWeapon<WaterCascadeWeapon>(player, Spell());
    int volleys = 0;
    cascade.OnShot.Add([&] {
        ++volleys;
        // The run of 1.2 s has room for a second volley at a delay of 500 ms, so the shot is ended
        // after the first.
        cascade.EndShot();
    });
    cascade.StartShot();
    RunFor(1.2);

    ASSERT_EQ(volleys, 1);
    EXPECT_EQ(cascade.BulletCount(), 9);
    // In the order of the names A to D. Had the ring turned with its owner, A would point halfway
    // between +z and +x.
    const std::vector<Vector3> axes = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    int index = 0;
    for (const char* name : {"A", "B", "C", "D"}) {
        SCOPED_TRACE(name);
        auto& ring = cascade.Owner().FindChild(name)->Require<WaterWeapon>();
        // The matcher argument is evaluated once, so the index moves on by one for each child.
        EXPECT_THAT(ring.LastDirection(), IsNear(axes[index++], 1e-5f));
        EXPECT_FALSE(ring.IsAutoShot());
        EXPECT_TRUE(ring.UseCustomTearLevel);
        EXPECT_EQ(ring.CustomTearLevel, 0);
        EXPECT_EQ(ring.AttachedDamageable().Get(), &player);
    }
    // Only the blob sent along +x meets the enemy, and it shoves as water does.
    ASSERT_THAT(enemy.log.hits, SizeIs(2));
    EXPECT_EQ(enemy.damageable.HP(), 95);
    EXPECT_THAT(enemy.log.hits[1].direction, Optional(IsNear(Vector3(1, 0, 0), 1e-5f)));
    EXPECT_EQ(enemy.log.hits[1].power, 7);
}

} // namespace
} // namespace fennick::sandbox
