/*
 * Checks a cloud that stays where it was put down, scalds whoever enters it and ends a set time
 * after the first touch. PutDownCloud builds the spell, fires one shot and hands back the cloud.
 * The tests then move enemies into it or let time pass, and compare the logged hits, the covered
 * distance and the moment it ends with the spell's numbers.
 */
#include "sandbox/weapons/steam/SteamProjectile.h"

#include "../HitLogFixture.h"
#include "sandbox/weapons/steam/SteamProjectileWeapon.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class SteamProjectileTest : public HitLogFixture {
protected:
    /// One cloud from a steam weapon held by a player at the origin, with an enemy already inside its reach.
    SteamProjectile& PutDownCloud(float disposeTime, int lifetimeInMilisecond = 600) {
        // The lifetime goes in among the stats, while _disposeTime is passed as an extra field of
        // its own.
        WriteSpells(fmt::format("[{}]", SpellOf("Steam", "SteamData", "Templates/Test/SteamGun",
                                                fmt::format(R"("_damage": 4, "_ragdollVelocity": 1, "_punchForce": 2,
            "_shotDelayInMiliSecond": 100, "_distance": 10, "_cubicDistance": [40, 40], "_bulletCount": 10,
            "_lifetimeInMilisecond": {})",
                                                            lifetimeInMilisecond),
                                                fmt::format(R"(, "_disposeTime": {})", disposeTime))));
        Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
        _player = player;
        auto& gun = SpawnWeapon<SteamProjectileWeapon>(player, Spell());
        // Ending the shot from inside its own event leaves exactly one cloud. The time is kept so
        // that a test can work out how much of the lifetime has already run.
        gun.OnShot.Add([&] {
            gun.EndShot();
            _firedAt = Now();
        });
        gun.StartShot();
        RunFor(0.15);
        const auto clouds = World::Get().FindAll<SteamProjectile>();
        EXPECT_THAT(clouds, SizeIs(1));
        // EXPECT_THAT does not stop the method, so at() is what turns an empty list into an
        // exception instead of a bad reference.
        return *clouds.at(0);
    }

    Handle<Damageable> _player;
    double _firedAt = 0;
};

TEST_F(SteamProjectileTest, ACloudScaldsEachNewcomerUntilItsDisposeTimeAfterTheFirstTouch) {
    Target first = SpawnTarget("Enemy", {0, 0, 8}, "First");
    Target second = SpawnTarget("Enemy", {0, 0, 12}, "Second");
    SteamProjectile& cloud = PutDownCloud(1.0f);
    // The cloud is destroyed during this test, so its end is watched through a handle and not
    // through the reference.
    const Handle<SceneObject> cloudObject = cloud.Owner();
    EXPECT_FALSE(cloud.IsDisposing()) << "nothing has touched it yet";

    first.damageable.GetTransform().SetPosition({0, 0, 1.5f});
    RunFor(0.5);
    // One touch logs two hits: the scald, then a push away from the cloud with the _punchForce of
    // 2.
    ASSERT_THAT(first.log.hits, SizeIs(2));
    const double firstTouch = first.log.hits[0].time;
    EXPECT_TRUE(cloud.IsDisposing());
    EXPECT_THAT(first.log.hits[1].direction, Optional(IsNear(Vector3(0, 0, 1), 1e-5f)));
    EXPECT_EQ(first.log.hits[1].power, 2);

    second.damageable.GetTransform().SetPosition({1.5f, 0, 0});
    RunFor(0.2);
    ASSERT_THAT(second.log.hits, SizeIs(2)) << "a second touch while the count runs still scalds";
    EXPECT_THAT(second.log.hits[1].direction, Optional(IsNear(Vector3(1, 0, 0), 1e-5f)));
    EXPECT_EQ(first.damageable.HP(), 96);
    EXPECT_EQ(second.damageable.HP(), 96);
    EXPECT_EQ(_player->HP(), 100) << "the cloud stands on its owner, who is on its side";

    for (int frame = 0; frame < 120 && cloudObject && !cloudObject->IsDoomed(); ++frame) {
        Step();
    }
    ASSERT_TRUE(!cloudObject || cloudObject->IsDoomed());
    // The count runs from the first touch. Second enters about half a second later, and a count
    // restarted by it would overshoot the upper bound.
    EXPECT_THAT(Now() - firstTouch, AllOf(Ge(1.0 - 0.021), Lt(1.0 + 2 * FrameSeconds)));
    EXPECT_THAT(first.log.hits, SizeIs(2)) << "no target is hit twice by one cloud";
}

TEST_F(SteamProjectileTest, ACloudCoversItsDistanceInItsLifetimeWithoutMovingAndOutlivesIt) {
    SpawnTarget("Enemy", {0, 0, 8});
    SteamProjectile& cloud = PutDownCloud(1.0f, 600);
    const Vector3 start = cloud.GetTransform().Position();
    // Runs only what is left of the 600 ms, since PutDownCloud has already gone a little past the
    // shot.
    RunFor(0.6 - (Now() - _firedAt));
    EXPECT_NEAR(cloud.CoveredDistance(), 10, 0.5f);
    RunFor(2);
    EXPECT_FALSE(cloud.IsDoomed()) << "an untouched cloud is its template's to end";
    EXPECT_EQ(cloud.GetTransform().Position(), start);
    // The covered distance keeps growing at 10 units per 0.6 s, so after about 2.6 s it is near 43
    // although the cloud has not moved.
    EXPECT_GT(cloud.CoveredDistance(), 40);
}

TEST_F(SteamProjectileTest, ACloudWithoutALifetimeHasCoveredItsDistanceAtOnce) {
    SpawnTarget("Enemy", {0, 0, 8});
    SteamProjectile& cloud = PutDownCloud(1.0f, 0);
    EXPECT_TRUE(std::isfinite(cloud.CoveredDistance()));
    // A cloud with a lifetime of 600 ms would have covered about 1 unit by now. With a lifetime of
    // 0 the full 10 must be there, and the speed must not become a division by zero.
    EXPECT_GE(cloud.CoveredDistance(), 10);
}

} // namespace
} // namespace fennick::sandbox
