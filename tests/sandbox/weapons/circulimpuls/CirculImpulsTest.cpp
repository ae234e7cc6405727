/*
 * Fires one ring-shaped pulse and follows its size frame by frame, from just after the shot until
 * its template removes it. The spell's curve and scale set the size, and the growing trigger
 * sphere decides which enemies are reached. One test checks the size, the place, the damage and
 * the end of the same pulse, so its timings build on one another.
 */
#include "sandbox/weapons/circulimpuls/CirculImpulsProjectile.h"

#include "../WeaponsFixture.h"
#include "sandbox/weapons/circulimpuls/CirculImpulsWeapon.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class CirculImpulsTest : public WeaponsFixture {
protected:
    void Configure(EngineOptions& options) override {
        WeaponsFixture::Configure(options);
        WriteAsset("Templates/Test/Pulse", R"({"name": "Pulse",
            "components": [{"type": "RigidBody", "kinematic": true},
                {"type": "SphereCollider", "radius": 0.5, "trigger": true},
                {"type": "CirculImpulsProjectile", "_hitTemplate": "Templates/Test/Spark"},
                {"type": "AutoDestroy", "_delay": 1.2}]})");
        WriteAsset("Templates/Test/PulseGun", R"({"name": "PulseGun",
            "components": [{"type": "CirculImpulsWeapon", "_template": "Templates/Test/Pulse"}]})");
        // Out to twelve times its size halfway through its one second, and back to nothing.
        WriteSpells(R"([{"name": "Ring", "_mainType": "Water", "_spellData": {"type": "CirculImpulsData",
            "_weaponBaseTemplate": "Templates/Test/PulseGun", "_sizeMultiplyOverLifetime": [[0, 0], [0.5, 1], [1, 0]],
            "_stats": {"_damage": 7, "_shotDelayInMiliSecond": 1500, "_shotSpeed": 10, "_distance": 10,
                       "_scaleMultiplay": 12, "_cubicDistance": [20, 20], "_bulletCount": 1}}}])");
    }
};

TEST_F(CirculImpulsTest, APulseGrowsAndShrinksWhereItWasFiredAndHurtsEachEnemyItReachesOnce) {
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    Damageable& near = SpawnDamageable("Enemy", {0, 0, 3}, 100, "Near");
    Damageable& behind = SpawnDamageable("Enemy", {0, 0, -5}, 100, "Behind");
    // At full size the sphere's radius is 0.5 times 12, so 6. This enemy's near side is at 7 and
    // stays out of reach, while the one behind starts at 4.5 and is reached.
    Damageable& beyond = SpawnDamageable("Enemy", {7.5f, 0, 0}, 100, "Beyond");
    SpawnWeapon<CirculImpulsWeapon>(player, Spell()).StartShot();
    // The reload takes 1.5 seconds, so the pulse is at most about 0.05 old. The curve then gives
    // 0.1, and 12 times that is 1.2, under the limit of 1.5.
    RunFor(1.55);
    const Handle<SceneObject> pulse = [] {
        Handle<SceneObject> found;
        World::Get().ForEach(Search::Active, [&](SceneObject& object) {
            found = object.Name() == "Pulse" ? Handle<SceneObject>(object) : found;
        });
        return found;
    }();
    ASSERT_TRUE(pulse);
    EXPECT_LT(pulse->GetTransform().LocalScale().x, 1.5f) << "it starts from nothing";

    std::vector<float> scales;
    // 54 frames are 0.9 seconds, which ends the loop at an age of about 0.95, before the 1.2 at
    // which the template destroys the pulse.
    for (int frame = 0; frame < 54 && pulse; ++frame) {
        Step();
        scales.push_back(pulse->GetTransform().LocalScale().x);
        EXPECT_NEAR(glm::length(pulse->GetTransform().Position()), 0, 1e-4f) << "it never moves";
    }
    ASSERT_THAT(scales, SizeIs(54));
    const auto peak = std::ranges::max_element(scales);
    EXPECT_NEAR(*peak, 12, 0.8f);
    // The samples start slightly after the shot, so the peak may come up to that much before 0.5.
    EXPECT_NEAR(static_cast<float>(peak - scales.begin()) / 60, 0.5f, 0.06f);
    EXPECT_LT(scales.back(), 2.5f);
    // One hit of 7, although the pulse covers the enemy for many frames.
    EXPECT_EQ(near.HP(), 93);
    EXPECT_EQ(behind.HP(), 93);
    EXPECT_EQ(beyond.HP(), 100) << "out of the pulse's reach";
    EXPECT_EQ(CountNamed("Spark"), 2) << "one for each enemy, and the pulse lives on";
    RunFor(0.3);
    EXPECT_FALSE(pulse) << "its template ends it";
}

} // namespace
} // namespace fennick::sandbox
