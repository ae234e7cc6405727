/*
 * Calls strikes down around the weapon's own position and checks their timing, their damage and
 * the one bullet that a whole series costs. The weapon keeps two counts: the strikes still to
 * come, and the bullet, which goes only after the last strike. Two tests interrupt a series, one
 * by ending the shooting and one by deactivating the weapon, and expect it to go on with the
 * strikes that were left.
 */
#include "sandbox/weapons/lightingairstrike/LightingAirStrikeWeapon.h"

#include "../WeaponsFixture.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class LightingAirStrikeTest : public WeaponsFixture {
protected:
    void Configure(EngineOptions& options) override {
        WeaponsFixture::Configure(options);
        WriteAsset("Templates/Test/Strike", R"({"name": "Strike",
            "components": [{"type": "RigidBody", "kinematic": true},
                {"type": "BoxCollider", "size": [1, 6, 1], "trigger": true},
                {"type": "LightingAirStrikeProjectile"}]})");
        // The weapon's offset from its holder puts the strikes at z 5, on the damageables that the
        // first test places there.
        WriteAsset("Templates/Test/StrikeCaller", R"({"name": "StrikeCaller", "position": [0, 0, 5],
            "components": [{"type": "LightingAirStrikeWeapon", "_projectile": "Templates/Test/Strike"}]})");
        WriteSpells(R"([{"name": "Storm", "_mainType": "Lighting", "_spellData": {"type": "LightingAirStrikeData",
            "_weaponBaseTemplate": "Templates/Test/StrikeCaller", "_shotsCount": 3, "_shotLifetimeInMiliseconds": 400,
            "_stats": {"_damage": 6, "_shotDelayInMiliSecond": 300, "_cubicDistance": [0.2, 0.2]}}}])");
    }

    // Leaves out strikes already marked for removal, so that one whose lifetime is over no longer
    // counts while its object is still around.
    std::vector<Handle<SceneObject>> Strikes() const {
        std::vector<Handle<SceneObject>> strikes;
        World::Get().ForEach(Search::Active, [&](SceneObject& object) {
            if (object.Name() == "Strike" && !object.IsDoomed()) {
                strikes.emplace_back(object);
            }
        });
        return strikes;
    }
};

TEST_F(LightingAirStrikeTest, ItCallsDownItsStrikesOneAShotDelayApartAndThenSpendsItsOneBullet) {
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    Damageable& enemy = SpawnDamageable("Enemy", {0, 0, 5}, 100, "Enemy");
    Damageable& friendly = SpawnDamageable("Player", {0, 0, 5}, 100, "Friend");
    auto& caller = SpawnWeapon<LightingAirStrikeWeapon>(player, Spell());
    EXPECT_EQ(caller.BulletCount(), 1);
    EXPECT_EQ(caller.RemainAmmo(), 3);
    std::vector<int> counts;
    caller.OnBulletCountChange.Add([&](int count) { counts.push_back(count); });
    caller.StartShot();
    EXPECT_THAT(TakeMessages(), IsSupersetOf({"startUse", "StartShot"}));

    std::vector<double> strikeTimes;
    std::size_t seen = 0;
    // 90 frames are 1.5 seconds. The last strike comes at about 0.9 and lasts 0.4, so all are gone
    // by the end.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        const auto strikes = Strikes();
        // Strikes overlap, as each lasts 0.4 seconds and the next follows after 0.3. The count
        // goes 1, 2, 1, 2, 1, 0, and each of its three rises marks a new strike.
        if (strikes.size() > seen) {
            strikeTimes.push_back(Now());
            for (const auto& strike : strikes) {
                const Vector3 at = strike->GetTransform().Position();
                EXPECT_NEAR(at.x, 0, 0.21f);
                EXPECT_NEAR(at.z, 5, 0.21f);
            }
        }
        // Has to follow the count down as well. If it stayed at 2 after the first strike ended,
        // the third would go unnoticed.
        seen = strikes.size();
    }
    ASSERT_THAT(strikeTimes, SizeIs(3));
    EXPECT_NEAR(strikeTimes[0], 0.3, 0.02);
    EXPECT_NEAR(strikeTimes[1] - strikeTimes[0], 0.3, 0.02);
    EXPECT_NEAR(strikeTimes[2] - strikeTimes[1], 0.3, 0.02);
    // The handler is called once, with 0: single strikes do not touch the bullet count.
    EXPECT_THAT(counts, ElementsAre(0));
    EXPECT_EQ(enemy.HP(), 100 - 3 * 6);
    EXPECT_EQ(friendly.HP(), 100);
    EXPECT_THAT(TakeMessages(), Contains("d").Times(6)) << "each strike meets both";
    EXPECT_THAT(Strikes(), IsEmpty()) << "each lasts its lifetime";
}

TEST_F(LightingAirStrikeTest, EndingTheShootingHoldsTheStrikesBack) {
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    auto& caller = SpawnWeapon<LightingAirStrikeWeapon>(player, Spell());
    caller.StartShot();
    RunFor(0.35);
    caller.EndShot();
    // Time enough for the two strikes left, had the shooting not been ended.
    RunFor(1);
    EXPECT_EQ(caller.RemainAmmo(), 2);
    caller.StartShot();
    // The two strikes left come about 0.3 and 0.6 seconds after the restart, and the bullet is
    // spent with the last of them.
    RunFor(0.7);
    EXPECT_EQ(caller.RemainAmmo(), 0);
    EXPECT_EQ(caller.BulletCount(), 0);
}

TEST_F(LightingAirStrikeTest, StrikesCutShortByDeactivationGoOnOnceBackAndStillSpendTheBullet) {
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    auto& caller = SpawnWeapon<LightingAirStrikeWeapon>(player, Spell());
    caller.StartShot();
    RunFor(0.35);
    caller.Owner().SetActive(false);
    RunFor(1);
    EXPECT_EQ(caller.RemainAmmo(), 2);
    // No second `StartShot`: becoming active again is enough to take up the series.
    caller.Owner().SetActive(true);
    RunFor(0.7);
    EXPECT_EQ(caller.RemainAmmo(), 0);
    EXPECT_EQ(caller.BulletCount(), 0);
}

} // namespace
} // namespace fennick::sandbox
