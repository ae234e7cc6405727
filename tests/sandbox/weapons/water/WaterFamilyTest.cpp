/*
 * Checks that jets and clouds destroyed by a scene change do not spawn their hit effect on the way
 * out. The effect template is replaced by an object whose one component counts its own
 * constructions. The test brings both kinds of projectile into the air, notes the count, replaces
 * the scene and expects the count to be unchanged.
 */
#include "../HitLogFixture.h"
#include "sandbox/weapons/steam/SteamProjectileWeapon.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

/// Counts the copies made of the object it is on, whether or not they ever come to life.
class SpawnCounter final : public Component {
public:
    SpawnCounter() { ++Made; }
    // The count is static and is not reset, so a test has to compare it with an earlier reading.
    static inline int Made = 0;
};

class WaterFamilyTest : public HitLogFixture {
protected:
    void Configure(EngineOptions& options) override {
        HitLogFixture::Configure(options);
        WriteAsset("Templates/Test/Spark", R"({"name": "Spark", "components": [{"type": "SpawnCounter"}]})");
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        HitLogFixture::Install(engine, types);
        // The template names this type in its data, so it must be registered before the template
        // can be built.
        types.Add<SpawnCounter>();
    }
};

TEST_F(WaterFamilyTest, ProjectilesLeaveNoHitEffectInAScenesTearingDown) {
    WriteSpells(fmt::format(
        "[{}, {}]",
        SpellOf("Jet", "WaterData", "Templates/Test/WaterGun",
                R"("_damage": 1, "_shotSpeed": 1, "_cubicDistance": [40, 40], "_bulletCount": 10)"),
        SpellOf("Steam", "SteamData", "Templates/Test/SteamGun",
                R"("_damage": 1, "_cubicDistance": [40, 40], "_bulletCount": 10, "_lifetimeInMilisecond": 500)")));
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    SpawnDamageable("Enemy", {0, 0, 20});
    SpawnWeapon(player, Spell(0)).StartShot();
    SpawnWeapon(player, Spell(1)).StartShot();
    RunFor(0.5);
    // Without live projectiles of both kinds the scene change would have nothing to destroy and
    // the test would prove nothing.
    ASSERT_GT(CountNamed("Blob"), 0);
    ASSERT_GT(CountNamed("Cloud"), 0);
    const int made = SpawnCounter::Made;

    World::Get().LoadAsync("Empty", LoadMode::Replace);
    RunFor(0.5);
    EXPECT_EQ(CountNamed("Blob") + CountNamed("Cloud"), 0);
    // Looking for live effects would miss one that was made and then went down with the old scene;
    // the count of constructions does not.
    EXPECT_EQ(SpawnCounter::Made, made);
}

} // namespace
} // namespace fennick::sandbox
