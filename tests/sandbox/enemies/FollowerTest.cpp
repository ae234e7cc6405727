/*
 * Lets followers walk navigation paths towards a target and checks both where they go and which
 * way they face. Shipped grunts are used where the whole enemy matters, and a bare follower
 * without a collider where nothing but the path may move it. The arena has to be spawned before
 * the follower, since the tests read a path straight after spawning it. Several tests check every
 * frame, so that a brief shortcut or wrong turn cannot hide behind a correct end position.
 */
#include "EnemyFixture.h"
#include "engine/math/Rotations.h"
#include "sandbox/enemies/AIFollowPlayer.h"
#include "sandbox/enemies/LookAtNearestEnemy.h"

namespace fennick::sandbox {
namespace {

using namespace testing;
using Team = Damageable::Team;

class FollowerTest : public EnemyFixture {
protected:
    /// A follower whose body floats and touches nothing, so that only the follower moves it.
    AIFollowPlayer& Follower(const Vector3& at, std::string_view target = "Player", std::string_view children = {}) {
        return Spawn(fmt::format(R"({{"name": "Follower", "position": [{}, {}, {}], "components": [
            {{"type": "RigidBody", "gravity": false}}, {{"type": "NavAgent"}},
            {{"type": "Damageable", "_team": "Enemy", "_maxHp": 3}}, {{"type": "Enemy"}},
            {{"type": "AIFollowPlayer", "_target": "{}", "_movementSpeed": 3, "_recalulatePathTime": 0.5}}],
            "children": [{}]}})",
                                 at.x, at.y, at.z, target, children))
            .Require<AIFollowPlayer>();
    }

    static Vector3 Forward(const Component& component) { return component.GetTransform().Rotation() * Axis::Forward; }

    // Drops the height before normalising, so that facing is compared on the ground plane alone.
    // The vector needs a horizontal part, or there is no direction to return.
    static Vector3 Flat(Vector3 vector) {
        vector.y = 0;
        return Normalized(vector);
    }
};

TEST_F(FollowerTest, AGruntGoesRoundAWallToThePlayerFacingThePlayerAllTheWay) {
    Arena(R"({"name": "Wall", "position": [0, 1, 0], "components": [{"type": "BoxCollider", "size": [0.6, 2, 8]}]})");
    Damageable& player = Player({4, 0, 1});
    const Handle<SceneObject> grunt = Grunt({-4, 0, 0});
    const AIFollowPlayer& follower = grunt->Require<AIFollowPlayer>();
    // A straight way would have two corners, its start and its end, so a third proves a bend.
    EXPECT_THAT(follower.Path().corners, SizeIs(Ge(3U))) << "the way goes round the wall";
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Step();
        const Vector3 at = grunt->GetTransform().Position();
        // The wall reaches 0.3 to either side of x = 0, and the check adds another 0.3 for the
        // body's width. In z it covers the wall's full length, from -4 to 4.
        ASSERT_FALSE(std::abs(at.x) < 0.6f && std::abs(at.z) < 4) << "through the wall at frame " << frame;
        const Vector3 offset = player.GetTransform().Position() - at;
        // The first frames are left out to give the grunt time to turn. Very close to the player
        // the direction swings with the smallest step, so it is not checked there either. A dot
        // product of 0.99 allows about 8 degrees.
        if (frame > 5 && Apart(at, player.GetTransform().Position()) > 0.5f) {
            ASSERT_GT(glm::dot(Forward(follower), Flat(offset)), 0.99f) << "at frame " << frame;
        }
    }
    EXPECT_LT(Apart(grunt->GetTransform().Position(), player.GetTransform().Position()), 1)
        << "it stands within its tolerance of the path's end";
}

TEST_F(FollowerTest, ATargetUpStairsIsWalkedToAtTheFollowersOwnHeight) {
    // The tops rise by 0.25 at a time, 0.25, 0.5 and 0.75, up to the landing at 1, which keeps the
    // navigation mesh connected from the floor to the player.
    Arena(
        R"({"name": "Step1", "position": [2.25, 0.125, 0], "components": [{"type": "BoxCollider", "size": [0.5, 0.25, 4]}]},
        {"name": "Step2", "position": [2.75, 0.25, 0], "components": [{"type": "BoxCollider", "size": [0.5, 0.5, 4]}]},
        {"name": "Step3", "position": [3.25, 0.375, 0], "components": [{"type": "BoxCollider", "size": [0.5, 0.75, 4]}]},
        {"name": "Landing", "position": [5.75, 0.5, 0], "components": [{"type": "BoxCollider", "size": [4.5, 1, 4]}]})");
    Damageable& player = Player({6, 1, 0});
    AIFollowPlayer& follower = Follower({-4, 0, 0});
    ASSERT_THAT(follower.Path().corners, Not(IsEmpty()));
    EXPECT_GT(follower.Path().corners.back().y, 0.8f) << "the path ends up on the landing";
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Step();
        // The path climbs but the follower must not: with neither gravity nor a collider, any
        // change of height could only come from its own steering.
        ASSERT_NEAR(follower.GetTransform().Position().y, 0, 1e-4f) << "at frame " << frame;
    }
    EXPECT_LT(Apart(follower.GetTransform().Position(), player.GetTransform().Position()), 0.3f);
}

TEST_F(FollowerTest, WithoutATargetItKeepsToItsLastPathAndStopsTurning) {
    Arena();
    // A handle, because the player is destroyed halfway through the test.
    const Handle<SceneObject> player = Player({6, 0, 3}).Owner();
    AIFollowPlayer& follower = Follower({-6, 0, 0});
    RunFor(1);
    Destroy(*player);
    Step();
    // Taken one step after the removal, so that a last turn towards the player is already
    // included.
    const Quaternion turned = follower.GetTransform().Rotation();
    // The way is about 12.4 units long, a little over 4 seconds at speed 3. One second has passed,
    // so 6 more are ample to reach the end of the old path.
    RunFor(6);
    EXPECT_THAT(follower.GetTransform().Position(), IsNear(Vector3(6, 0, 3), 0.15f));
    EXPECT_LT(Angle(follower.GetTransform().Rotation(), turned), 0.01f);
    RunFor(1);
    EXPECT_THAT(follower.GetTransform().Position(), IsNear(Vector3(6, 0, 3), 0.15f)) << "it stands at the end";
}

TEST_F(FollowerTest, AFollowerMayMakeForTheDeadButTheLookOutSeesOnlyTheLiving) {
    Arena();
    Damageable& near = Ally({3, 0, 0}, "Near");
    Ally({-5, 0, 4}, "Far");
    // Killed before the follower is spawned, so its very first path already has to choose between
    // a near corpse and a living ally farther off.
    near.DealDamage(99, Team::Enemy);
    ASSERT_FALSE(near.IsAlive());
    AIFollowPlayer& follower = Follower({0, 0, 0}, "NearestEnemy", R"({"name": "Eyes", "position": [0, 1.5, 0],
        "components": [{"type": "LookAtNearestEnemy", "_damagable": "..#Damageable"}]})");
    const LookAtNearestEnemy& eyes = follower.Owner().FindChild("Eyes")->Require<LookAtNearestEnemy>();
    ASSERT_THAT(follower.Path().corners, Not(IsEmpty()));
    EXPECT_LT(Apart(follower.Path().corners.back(), {3, 0, 0}), 0.1f);
    Step();
    // The direction is the whole offset and not a unit vector. From eyes 1.5 above the ground it
    // is about (-5, -1.5, 4), so the look also tilts down.
    const Vector3 toFar = Vector3(-5, 0, 4) - eyes.GetTransform().Position();
    EXPECT_THAT(eyes.Direction(), IsNear(toFar, 0.01f));
    EXPECT_GT(glm::dot(Forward(eyes), Normalized(toFar)), 0.999f);
}

} // namespace
} // namespace fennick::sandbox
