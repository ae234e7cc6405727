/*
 * Checks the shipped monster templates: their animation states, their solid body, the timing of
 * their sounds, and the spawner that brings them. The parameterised tests run once for each
 * monster name and build the template path from it. Where clips are examined, the monster's AI and
 * animation components are disabled, so that the animator plays just what the test asks for. The
 * last test takes no parameter and follows the shipped spawner through a whole cut scene.
 */
#include "MonsterTest.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/damage/Health.h"
#include "game/monster/MonsterAI.h"
#include "game/monster/MonsterAnimations.h"
#include "game/monster/MonsterSpawner.h"

#include <array>

namespace fennick::game {
namespace {

using namespace testing;

constexpr std::array States = {"win", "walk", "attack1", "attack2", "attack3", "specialattack", "dead"};
constexpr std::array Parts = {"Body", "Head", "ArmL", "ArmR", "LegL", "LegR"};

// The local placement of the body parts at one moment; index i in both arrays belongs to Parts[i].
struct Pose {
    std::array<Quaternion, Parts.size()> rotations;
    std::array<Vector3, Parts.size()> positions;
};

/// The largest turn, in degrees, or move, in tenths of a unit, of any part from one pose to the other.
float Difference(const Pose& a, const Pose& b) {
    float largest = 0;
    for (std::size_t i = 0; i < Parts.size(); ++i) {
        // The factor of 10 puts moves on the scale of turns: a part that shifts by 0.5 units
        // counts as much as one that turns by 5 degrees.
        largest = std::max(
            {largest, Angle(a.rotations[i], b.rotations[i]), 10 * glm::distance(a.positions[i], b.positions[i])});
    }
    return largest;
}

class MonsterTemplatesTest : public MonsterTest, public WithParamInterface<const char*> {};

TEST_P(MonsterTemplatesTest, EveryStateIsThereAndEachLooksItsOwnHalfASecondIn) {
    SceneObject& monster = Spawn(fmt::format(R"({{"template": "Templates/Monsters/{}"}})", GetParam()));
    // Only the animator runs, so that the states can be played one by one.
    monster.Require<MonsterAI>().SetEnabled(false);
    monster.Require<MonsterAnimations>().SetEnabled(false);
    Animator& animator = monster.Require<Animator>();

    std::vector<Pose> poses;
    for (const char* state : States) {
        animator.Play(state);
        RunFor(0.5);
        ASSERT_TRUE(animator.CurrentState());
        EXPECT_EQ(animator.CurrentState()->name, state);
        Pose& pose = poses.emplace_back();
        for (std::size_t i = 0; i < Parts.size(); ++i) {
            // All matches are collected, not just the first, because two parts of one name would
            // leave it open which of them the pose describes. The assertion also guards the access
            // to found[0] below.
            std::vector<Transform*> found;
            monster.ForEach(Search::All, [&](const SceneObject& object) {
                if (object.Name() == Parts[i]) {
                    found.push_back(&object.GetTransform());
                }
            });
            ASSERT_EQ(found.size(), 1U) << Parts[i];
            pose.rotations[i] = found[0]->LocalRotation();
            pose.positions[i] = found[0]->LocalPosition();
        }
    }
    for (std::size_t a = 0; a < States.size(); ++a) {
        for (std::size_t b = a + 1; b < States.size(); ++b) {
            // Some part must differ by more than 10 degrees or by more than one whole unit.
            // Starting b after a compares each of the 21 pairs once.
            EXPECT_GT(Difference(poses[a], poses[b]), 10) << States[a] << " and " << States[b];
        }
    }

    // Taller than the houses, and hit where the soldiers aim.
    const Vector3 shootPoint = monster.Require<MonsterAI>().GetShootPointTransform().Position();
    EXPECT_GT(shootPoint.y, 3);
}

TEST_P(MonsterTemplatesTest, AShotThatPassesOverTriggersHitsItsSolidBody) {
    SceneObject& monster = Spawn(fmt::format(R"({{"template": "Templates/Monsters/{}"}})", GetParam()));
    Step();
    const Vector3 shootPoint = monster.Require<MonsterAI>().GetShootPointTransform().Position();
    // The monster stands at the origin, so a ray from x = 20 towards negative x crosses it at the
    // height of its shoot point, with 80 units of range to spare.
    const Ray ray{{20, shootPoint.y, 0}, {-1, 0, 0}};

    const std::vector<CastHit> hits = Physics::Get().CastRayAll(ray, 100, {.triggers = false});
    // Exactly one hit means that no second solid collider lies on the line, so one shot cannot
    // count twice.
    ASSERT_THAT(hits, SizeIs(1));
    const Collider& body = *hits[0].collider;
    EXPECT_FALSE(body.IsTrigger());
    EXPECT_EQ(body.Owner().Layer(), LayerNamed("Monster"));
    // The collider's own object need not carry the AI; the way from a hit to the monster leads
    // through the rigid body.
    ASSERT_TRUE(body.Body());
    EXPECT_TRUE(body.Body()->Owner().Find<MonsterAI>());
}

TEST_P(MonsterTemplatesTest, EachClipSoundsWhereItHappensAndEveryBlowWhereTheSwingHits) {
    // Each sound's object also shows a flag when its sound is played, so that the moments can be read.
    std::string flagged;
    for (const char* sound : {"Roar", "Step", "Blow", "Die"}) {
        flagged += fmt::format(
            R"({{"name": "{}", "components": [{{"type": "SendResponseEventAction",
                "_onFire": [{{"target": "Flag", "operation": "SetActive", "argument": true}}]}}],
                "children": [{{"name": "Flag", "active": false}}]}},)",
            sound);
    }
    // Every entry ends in a comma, and the last one would break the JSON array.
    flagged.pop_back();
    SceneObject& monster = Spawn(fmt::format(
        R"({{"template": "Templates/Monsters/{}", "components": [{{"type": "MonsterAI", "enabled": false}},
            {{"type": "MonsterAnimations", "enabled": false}}], "children": [{}]}})",
        GetParam(), flagged));
    Animator& animator = monster.Require<Animator>();

    // The moments, from the play, at which the sound's flag went up within that many seconds.
    const auto heard = [&](const char* state, const char* sound, double seconds) {
        SceneObject& flag = *monster.FindChild(sound)->FindChild("Flag");
        flag.SetActive(false);
        animator.Play(state);
        std::vector<double> moments;
        // Time is read after the step, so it starts at one frame. The tiny margin keeps rounding
        // in the repeated additions from dropping the last frame.
        for (double time = FrameSeconds; time < seconds + 1e-9; time += FrameSeconds) {
            Step();
            if (flag.IsActive()) {
                moments.push_back(time);
                // Lowered again at once, so that the next sound of the same clip is noted as a
                // moment of its own.
                flag.SetActive(false);
            }
        }
        return moments;
    };

    // The code deals each blow half a second into the swing (and two frames, before it starts counting).
    for (const char* attack : {"attack1", "attack2", "attack3", "specialattack"}) {
        const std::vector<double> blows = heard(attack, "Blow", 1);
        ASSERT_THAT(blows, SizeIs(1)) << attack;
        EXPECT_NEAR(blows[0], 0.5, 2 * FrameSeconds) << attack;
    }
    EXPECT_THAT(heard("win", "Roar", 2), ElementsAre(DoubleNear(0.3, 2 * FrameSeconds)));
    EXPECT_THAT(heard("dead", "Die", 2), ElementsAre(DoubleNear(0.05, 2 * FrameSeconds)));
    // A heavy step at each footfall: two in every cycle of the walk.
    const std::vector<double> steps = heard("walk", "Step", 3);
    // The count depends on where the 3 seconds cut the walk cycle, so four or five steps both
    // pass.
    ASSERT_THAT(steps, SizeIs(AllOf(Ge(4U), Le(5U))));
    // The gap between the first two steps is the measure for the later ones, so the comparison
    // begins with the third step.
    for (std::size_t i = 2; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i] - steps[i - 1], steps[1] - steps[0], 2 * FrameSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MonsterTemplatesTest, Values("Cthulhu", "Monkey", "Tuvvy"));

// A plain TEST_F on the parameterised fixture, so GetParam must not be called here.
TEST_F(MonsterTemplatesTest, TheShippedSpawnerBringsAnyOfTheThreeAndTuvvyFirst) {
    SpawnGround();
    SceneObject& object = Spawn(R"({"template": "Templates/Game/MonsterSpawner"})");
    MonsterSpawner& spawner = object.Require<MonsterSpawner>();
    EXPECT_EQ(spawner.ChooseSpawnConfig(true)->type, MonsterType::Tuvvy);
    // The set drops repeated types and sorts by enum value, so the check below relies on the order
    // of the enumerators and not on that of the configs.
    std::set<MonsterType> types;
    for (const MonsterSpawnConfig& config : spawner.SpawnConfigs()) {
        types.insert(config.type);
        EXPECT_THAT(config.cutSceneSetups, SizeIs(Ge(1U)));
    }
    EXPECT_THAT(types, ElementsAre(MonsterType::Cthulhu, MonsterType::Monkey, MonsterType::Tuvvy));

    spawner.Init(7);
    // Just past the cut scene's 4 seconds, when the monster is there and the cut scene object is
    // switched off again.
    RunFor(4.1);
    ASSERT_TRUE(spawner.Monster());
    EXPECT_EQ(spawner.Monster()->GetHealth().GetMaxValue(), 7);
    EXPECT_FALSE(object.FindChild("CutScene")->IsActive());
}

} // namespace
} // namespace fennick::game
