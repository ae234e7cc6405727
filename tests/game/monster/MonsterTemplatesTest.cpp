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

struct Pose {
    std::array<Quaternion, Parts.size()> rotations;
    std::array<Vector3, Parts.size()> positions;
};

/// The largest turn, in degrees, or move, in tenths of a unit, of any part from one pose to the other.
float Difference(const Pose& a, const Pose& b) {
    float largest = 0;
    for (std::size_t i = 0; i < Parts.size(); ++i) {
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
    const Ray ray{{20, shootPoint.y, 0}, {-1, 0, 0}};

    const std::vector<CastHit> hits = Physics::Get().CastRayAll(ray, 100, {.triggers = false});
    ASSERT_THAT(hits, SizeIs(1));
    const Collider& body = *hits[0].collider;
    EXPECT_FALSE(body.IsTrigger());
    EXPECT_EQ(body.Owner().Layer(), LayerNamed("Monster"));
    ASSERT_TRUE(body.Body());
    EXPECT_TRUE(body.Body()->Owner().Find<MonsterAI>());
}

INSTANTIATE_TEST_SUITE_P(Shipped, MonsterTemplatesTest, Values("Cthulhu", "Monkey", "Tuvvy"));

TEST_F(MonsterTemplatesTest, TheShippedSpawnerBringsAnyOfTheThreeAndTuvvyFirst) {
    SpawnGround();
    SceneObject& object = Spawn(R"({"template": "Templates/Game/MonsterSpawner"})");
    MonsterSpawner& spawner = object.Require<MonsterSpawner>();
    EXPECT_EQ(spawner.ChooseSpawnConfig(true)->type, MonsterType::Tuvvy);
    std::set<MonsterType> types;
    for (const MonsterSpawnConfig& config : spawner.SpawnConfigs()) {
        types.insert(config.type);
        EXPECT_THAT(config.cutSceneSetups, SizeIs(Ge(1U)));
    }
    EXPECT_THAT(types, ElementsAre(MonsterType::Сthulhu, MonsterType::Monkey, MonsterType::Tuvvy));

    spawner.Init(7);
    RunFor(4.1);
    ASSERT_TRUE(spawner.Monster());
    EXPECT_EQ(spawner.Monster()->GetHealth().GetMaxValue(), 7);
    EXPECT_FALSE(object.FindChild("CutScene")->IsActive());
}

} // namespace
} // namespace fennick::game
