/*
 * Checks how a gun launches bullets and how a bullet ends its flight. The fixture writes a small
 * bullet template of its own, so the timings don't depend on the shipped one, and spawns a gun
 * that uses it. The launch needs a running level, which becomes the bullet's parent, and one test
 * covers what happens without it. The last test loads the real defender templates with no game
 * around them.
 */
#include "game/defenders/Firearms.h"

#include "DefendersTest.h"
#include "game/defenders/ProjectileBullet.h"

namespace fennick::game {
namespace {

using namespace testing;

class BulletTest : public DefendersTest {
protected:
    void Configure(EngineOptions& options) override {
        DefendersTest::Configure(options);
        // An arc height of 0 keeps the flight flat, so its time follows from distance and speed
        // alone. "Look" is the child whose removal marks the arrival.
        WriteAsset("Templates/Test/Bullet", R"({"name": "Bullet",
            "components": [{"type": "MoveToTransform", "_movementType": {"type": "ParabolaMovement", "_arcHeight": 0}},
                {"type": "ProjectileBullet", "visualTrans": "Look", "moveToTransform": "#MoveToTransform"}],
            "children": [{"name": "Look"}]})");
    }

    /// A gun with two muzzles a unit apart, taken in turn.
    Firearms& SpawnGun() {
        return Spawn(R"({"name": "Gun", "components": [{"type": "Firearms", "bulletTemplate": "Templates/Test/Bullet",
                "bulletSpawnPositions": ["Left", "Right"], "shootPointChooseMode": "ORDERED"}],
            "children": [{"name": "Left", "position": [-0.5, 0, 0]}, {"name": "Right", "position": [0.5, 0, 0]}]})")
            .Require<Firearms>();
    }

    Transform& SpawnTarget(const Vector3& position) {
        return Spawn(
                   fmt::format(R"({{"name": "Target", "position": [{}, {}, {}]}})", position.x, position.y, position.z))
            .GetTransform();
    }
};

TEST_F(BulletTest, ABulletFliesToItsTargetUnderTheLevelAndReportsItsArrival) {
    SpawnGame();
    Firearms& gun = SpawnGun();
    Transform& target = SpawnTarget({0, 0, 7});
    int arrived = 0;
    // Only the first bullet gets a counting callback. The others get an empty one, which the gun
    // has to accept.
    const Handle<ProjectileBullet> first = gun.LaunchBulletInTarget(target, [&] { ++arrived; });
    const Handle<ProjectileBullet> second = gun.LaunchBulletInTarget(target, {});
    const Handle<ProjectileBullet> third = gun.LaunchBulletInTarget(target, {});
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(first->Owner().Parent(), Handle<SceneObject>(CurrentLevel().Owner()));
    // The muzzles in turn, round again after the last.
    EXPECT_NEAR(first->GetTransform().Position().x, -0.5f, 1e-4f);
    EXPECT_NEAR(second->GetTransform().Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(third->GetTransform().Position().x, -0.5f, 1e-4f);

    // Seven units at seven a second.
    RunFor(0.8);
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(first->Owner().FindChild("Look"));
    RunFor(0.4);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(first->Owner().FindChild("Look")) << "the look goes on arrival";
    EXPECT_TRUE(first) << "the bullet itself stays a while";
    RunFor(1.3);
    EXPECT_FALSE(first);
    // Still one: neither the stay after arrival nor the removal reports a second time.
    EXPECT_EQ(arrived, 1);
}

TEST_F(BulletTest, NoLevelNoBullet) {
    Firearms& gun = SpawnGun();
    EXPECT_FALSE(gun.LaunchBulletInTarget(SpawnTarget({0, 0, 3}), {}));
    // Exactly one error is expected, and the count below shows that no stray bullet is left in the
    // world.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level missed!")));
    EXPECT_EQ(CountNamed("Bullet"), 0);
}

} // namespace
} // namespace fennick::game

namespace fennick::game {
namespace {

TEST_F(BulletTest, TheDefendersTemplatesLoadOnTheirOwn) {
    for (const char* path :
         {"Templates/Defenders/Bullet", "Templates/Defenders/Soldier", "Templates/Defenders/Squad",
          "Templates/Defenders/Helicopter", "Templates/Game/UnitsSpawner", "Templates/Game/Energy"}) {
        SCOPED_TRACE(path);
        Instantiate(Assets::Get().Load<Template>(path));
    }
    // The steps let the new objects start up, since a template can load well and still fail on its
    // first frame.
    Step(2);
    EXPECT_EQ(CountNamed("Soldier1") + CountNamed("Soldier5"), 2);
}

} // namespace
} // namespace fennick::game
