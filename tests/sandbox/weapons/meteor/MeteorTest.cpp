/*
 * Checks a projectile that is thrown in an arc and bursts where it comes down. Configure writes a
 * chain of data for the tests: the spell names the gun template, and the gun names the meteor
 * template. Two tests call the static velocity formula directly, one launches meteors by hand and
 * compares them with that formula, and the last fires through the weapon and follows the flight
 * frame by frame.
 */
#include "sandbox/weapons/meteor/MeteorProjectile.h"

#include "../WeaponsFixture.h"
#include "sandbox/weapons/meteor/MeteorData.h"
#include "sandbox/weapons/meteor/MeteorWeapon.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class MeteorTest : public WeaponsFixture {
protected:
    void Configure(EngineOptions& options) override {
        WeaponsFixture::Configure(options);
        WriteAsset("Templates/Test/Meteor", R"({"name": "Meteor",
            "components": [{"type": "RigidBody", "kinematic": true},
                {"type": "SphereCollider", "radius": 0.3, "trigger": true},
                {"type": "MeteorProjectile", "_hitTemplate": "Templates/Test/Spark"}]})");
        WriteAsset("Templates/Test/MeteorGun", R"({"name": "MeteorGun",
            "components": [{"type": "MeteorWeapon", "_template": "Templates/Test/Meteor"}]})");
        WriteSpells(R"([{"name": "Fall", "_mainType": "Fire", "_spellData": {"type": "MeteorData",
            "_weaponBaseTemplate": "Templates/Test/MeteorGun",
            "_stats": {"_damage": 25, "_shotDelayInMiliSecond": 5000, "_shotSpeed": 1, "_distance": 10,
                       "_cubicDistance": [80, 80], "_bulletCount": 3, "_aoe": 1.5, "_angle": 45,
                       "_destoyYPos": 0.1}}}])");
    }

    /// A meteor of the test's spell at `from`, turned along +z, aimed at `target`.
    MeteorProjectile& Launch(const Vector3& from, Handle<Transform> target) {
        // The angle goes in by its own call after the launch. It is the same 45 as the spell's
        // _angle and as the formula calls that the aiming test compares with.
        auto& meteor =
            WeaponsFixture::Launch<MeteorProjectile>("Templates/Test/Meteor", Damageable::Team::Player, from, target);
        meteor.InitMeteor(45);
        return meteor;
    }
};

TEST_F(MeteorTest, TheLaunchVelocityOfAThrowOnTheLevel) {
    const Vector3 velocity = MeteorProjectile::CalculateVelocity({0, 0, 0}, {10, 0, 0}, 45);
    // On level ground the speed squared is g * d / sin(2 * angle), here 9.81 * 10 / sin(90) =
    // 98.1. At 45 degrees the forward and upward parts are equal.
    EXPECT_NEAR(glm::length(velocity), std::sqrt(98.1f), 1e-3f);
    EXPECT_NEAR(velocity.x, velocity.y, 1e-4f);
    EXPECT_NEAR(velocity.z, 0, 1e-6f);
}

TEST_F(MeteorTest, ALaunchThatCannotReachOrHasNoAngleIsZeroAndNeverNaN) {
    const struct {
        Vector3 to;
        float angle;
    } cases[] = {{{1, 0, 0}, 45}, {{0, 0, 5}, 0}, {{0, 0, 5}, 90}, {{0, 10, 0}, 45}, {{0, 10, 0}, 90}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("to {} {} {} at {}", each.to.x, each.to.y, each.to.z, each.angle));
        const Vector3 velocity = MeteorProjectile::CalculateVelocity({0, 10, 0}, each.to, each.angle);
        // Infinity fails here as well as NaN. An angle of 90 has no forward part, and a target at
        // the start has no distance to cover, so either could end in a division by zero.
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
    }
    EXPECT_EQ(MeteorProjectile::CalculateVelocity({0, 10, 0}, {1, 0, 0}, 45), Vector3()) << "far below and near";
}

TEST_F(MeteorTest, AMeteorAimsAtItsTargetWithinItsDistanceAndOtherwiseThatFarAhead) {
    Transform& near = Spawn(R"({"name": "Near", "position": [3, 0, 4]})").GetTransform();
    Transform& far = Spawn(R"({"name": "Far", "position": [0, 0, 30]})").GetTransform();
    const Vector3 from(0, 2, 0);
    // Near is 5 units off across the ground, inside the spell's _distance of 10, so the aim is the
    // target itself. Far is 30 off, so the aim becomes the point 10 along +z.
    EXPECT_EQ(Launch(from, near).Velocity(), MeteorProjectile::CalculateVelocity(from, {3, 0, 4}, 45));
    EXPECT_EQ(Launch(from, far).Velocity(), MeteorProjectile::CalculateVelocity(from, {0, 2, 10}, 45))
        << "ten ahead, at its own height";
}

TEST_F(MeteorTest, AMeteorFliesItsArcAndBlastsTheEnemiesUnderItWhereItComesDown) {
    Damageable& target = SpawnDamageable("Enemy", {0, 0, 8}, 100, "Target");
    // Beside stands about 1.34 from Target, within the _aoe of 1.5. Friend is about 1.12 away, so
    // its team is what spares it, while Outside is 3 away.
    Damageable& beside = SpawnDamageable("Enemy", {1.2f, 0, 8.6f}, 100, "Beside");
    Damageable& friendly = SpawnDamageable("Player", {-1, 0, 7.5f}, 100, "Friend");
    Damageable& outside = SpawnDamageable("Enemy", {0, 0, 11}, 100, "Outside");
    Damageable& hand = SpawnDamageable("Player", {0, 1, 0}, 100, "Hand");
    auto& gun = SpawnWeapon<MeteorWeapon>(hand, Spell());
    gun.StartShot();
    // Just past the shot delay of 5000 ms, so one meteor is in flight and the next is not yet due.
    RunFor(5.05);
    Handle<SceneObject> meteor;
    World::Get().ForEach(Search::Active, [&](SceneObject& object) {
        meteor = object.Name() == "Meteor" ? Handle<SceneObject>(object) : meteor;
    });
    ASSERT_TRUE(meteor);

    float highest = 0;
    // The handle turns empty once the meteor is destroyed, which ends the loop. The height is read
    // before the step because the object may be gone after it.
    for (int frame = 0; frame < 300 && meteor; ++frame) {
        highest = std::max(highest, meteor->GetTransform().Position().y);
        Step();
    }
    EXPECT_FALSE(meteor);
    EXPECT_GT(highest, 2.5f) << "a high arc, not a straight line";
    EXPECT_EQ(target.HP(), 75);
    EXPECT_EQ(beside.HP(), 75);
    EXPECT_EQ(friendly.HP(), 100);
    EXPECT_EQ(outside.HP(), 100);
    // The blast at 1.5 times the area, and the projectile's own effect.
    std::vector<float> scales;
    World::Get().ForEach(Search::Active, [&](SceneObject& object) {
        if (object.Name() == "Spark") {
            scales.push_back(object.GetTransform().LocalScale().x);
        }
    });
    // The larger scale is 1.5 times the _aoe of 1.5, which gives 2.25.
    EXPECT_THAT(scales, UnorderedElementsAre(FloatNear(2.25f, 1e-4f), FloatNear(1, 1e-4f)));
}

} // namespace
} // namespace fennick::sandbox
