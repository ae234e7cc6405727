/*
 * Checks how the spawner chooses a monster type and how its cut scene brings the monster in. The
 * choice is tested through ChooseSpawnConfig alone, without waiting for a monster. The rest goes
 * through Init, which starts the cut scene, and then runs time past the moments at 2 and 4
 * seconds. The last monster type is read from a static call and shared by all spawners, so a test
 * that depends on it first lets a spawner bring a monster.
 */
#include "game/monster/MonsterSpawner.h"

#include "MonsterTest.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventDisposal.h"
#include "events/channel/EventManager.h"
#include "game/damage/Health.h"
#include "game/monster/MonsterAI.h"

#include <map>

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::LevelEnum;

class MonsterSpawnerTest : public MonsterTest {
protected:
    /// A spawner whose configs bring monsters of these types, each through the one cut scene.
    MonsterSpawner& SpawnSpawner(std::vector<std::string> types, std::string_view extra = "") {
        // Joined by hand with a comma before every entry but the first, as the list goes into a
        // JSON array.
        std::string configs;
        for (const std::string& type : types) {
            configs += fmt::format(R"({}{{"type": "{}", "template": "Templates/Monsters/Tuvvy",
                "cutSceneSetups": ["CutScene#MonsterCutScene"]}})",
                                   configs.empty() ? "" : ",", type);
        }
        // The extra text lands right after the config array, inside the component, so it has to
        // begin with its own comma. The cut scene starts inactive, which lets a test see Init
        // switch it on.
        return Spawn(fmt::format(R"({{"components": [{{"type": "MonsterSpawner", "_spawnConfigs": [{}] {}}}],
            "children": [{{"name": "CutScene", "active": false,
                "components": [{{"type": "MonsterCutScene", "_cam1": "Cam1", "_cam2": "Cam2"}}],
                "children": [{{"name": "Cam1", "components": [{{"type": "VirtualCamera"}}]}},
                             {{"name": "Cam2", "components": [{{"type": "VirtualCamera"}}]}}]}}]}})",
                                 configs, extra))
            .Require<MonsterSpawner>();
    }

    /// How often each type comes in that many random choices, each following the last.
    static std::map<MonsterType, int> Draw(MonsterSpawner& spawner, int count) {
        std::map<MonsterType, int> drawn;
        for (int i = 0; i < count; ++i) {
            // A choice alone must leave the last type as it is: if each draw replaced it, the type
            // that ARandomChoiceAvoidsTheLastTypeWithEqualChances expects to stay away would soon
            // turn up again.
            ++drawn[spawner.ChooseSpawnConfig(false)->type];
        }
        return drawn;
    }
};

TEST_F(MonsterSpawnerTest, TheFirstLevelBringsItsOwnTypeWhateverCameBefore) {
    MonsterSpawner& spawner = SpawnSpawner({"Cthulhu", "Monkey", "Tuvvy"});
    EXPECT_EQ(spawner.ChooseSpawnConfig(true)->type, MonsterType::Tuvvy);

    // No config here carries Tuvvy, so the first level depends on the type named in the extra
    // field.
    MonsterSpawner& custom = SpawnSpawner({"Cthulhu", "Monkey"}, R"(, "_monsterForFirstLevel": "Monkey")");
    EXPECT_EQ(custom.ChooseSpawnConfig(true)->type, MonsterType::Monkey);
}

TEST_F(MonsterSpawnerTest, ACustomTypeComesOnEveryLevelAndTheFirst) {
    MonsterSpawner& spawner =
        SpawnSpawner({"Cthulhu", "Monkey", "Tuvvy"}, R"(, "_customMonster": true, "_customMonsterType": "Cthulhu")");
    EXPECT_EQ(spawner.ChooseSpawnConfig(true)->type, MonsterType::Cthulhu);
    EXPECT_THAT(Draw(spawner, 5), ElementsAre(Pair(MonsterType::Cthulhu, 5)));
}

TEST_F(MonsterSpawnerTest, ARandomChoiceAvoidsTheLastTypeWithEqualChances) {
    MonsterSpawner& spawner = SpawnSpawner({"Cthulhu", "Monkey", "Tuvvy"});
    spawner.Init(10);
    // The monster comes at 2 s, and the last type is needed before the draws begin.
    RunFor(2.1);
    ASSERT_TRUE(spawner.Monster());
    const MonsterType last = MonsterSpawner::LastMonsterType();
    ASSERT_NE(last, MonsterType::None);

    std::map<MonsterType, int> drawn = Draw(spawner, 2000);
    EXPECT_EQ(drawn.count(last), 0U);
    ASSERT_EQ(drawn.size(), 2U);
    for (const auto& [type, count] : drawn) {
        // Two types remain, so each expects 2000 / 2 = 1000. The standard deviation is about 22,
        // which puts the tolerance of 100 beyond four of them. Replacing the last type by its
        // neighbour in the list would give about 667 and 1333 and fail.
        EXPECT_NEAR(count, 1000, 100) << EnumName(type);
    }
}

TEST_F(MonsterSpawnerTest, TheRedrawEndsWhenEveryConfigHasTheLastType) {
    MonsterSpawner& spawner = SpawnSpawner({"Monkey"}, R"(, "_customMonster": true, "_customMonsterType": "Monkey")");
    spawner.Init(10);
    RunFor(2.1);
    ASSERT_EQ(MonsterSpawner::LastMonsterType(), MonsterType::Monkey);

    // A second spawner still sees Monkey as the last type. Its only config has that type, so the
    // choice has to give way and return it instead of drawing forever.
    MonsterSpawner& single = SpawnSpawner({"Monkey"});
    EXPECT_EQ(single.ChooseSpawnConfig(false)->type, MonsterType::Monkey);
}

TEST_F(MonsterSpawnerTest, ATypeThatNoConfigCarriesIsAnErrorAndBringsNothing) {
    MonsterSpawner& spawner = SpawnSpawner({"Monkey"}, R"(, "_customMonster": true, "_customMonsterType": "Tuvvy")");
    spawner.Init(10);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("No spawn config of the monster spawner brings a monster of type Tuvvy")));
    // Longer than the whole cut scene, so a monster that was merely late would show up.
    RunFor(4.5);
    EXPECT_FALSE(spawner.Monster());
}

TEST_F(MonsterSpawnerTest, TheCutSceneCreatesTheMonsterAtTwoSecondsAndEndsOnceAtFour) {
    SpawnGround();
    int ended = 0;
    double endedAt = 0;
    // Declared after the counters that the handler captures by reference, and so destroyed before
    // them.
    events::EventDisposal disposal;
    EventManager::Add(LevelEnum::CutSceneEnded, [&] {
        ++ended;
        endedAt = Time::Get().Now();
    }).AddTo(disposal);
    MonsterSpawner& spawner = SpawnSpawner({"Tuvvy"});
    SceneObject& cutScene = *spawner.Owner().FindChild("CutScene");
    const double start = Time::Get().Now();
    spawner.Init(42);
    EXPECT_TRUE(cutScene.IsActive());
    EXPECT_TRUE(cutScene.FindChild("Cam1")->IsActive());
    EXPECT_FALSE(cutScene.FindChild("Cam2")->IsActive());

    // 1.9 s and then 2.1 s in total enclose the moment of creation from both sides.
    RunFor(1.9);
    EXPECT_FALSE(spawner.Monster());
    RunFor(0.2);
    ASSERT_TRUE(spawner.Monster());
    MonsterAI& monster = *spawner.Monster();
    EXPECT_EQ(monster.Owner().Parent().Get(), &spawner.Owner());
    EXPECT_EQ(monster.GetHealth().GetMaxValue(), 42);
    EXPECT_EQ(monster.GetHealth().GetCurrentValue(), 42);
    EXPECT_EQ(monster.GetCurrentActionType(), MONSTER_ACTION_TYPE::APPEAR);
    EXPECT_TRUE(cutScene.FindChild("Cam2")->IsActive());
    EXPECT_EQ(ended, 0);

    // This reaches 5.1 s, over a second past the end, so a second ending would be counted too.
    RunFor(3);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(endedAt - start, 4, 2 * FrameSeconds);
    EXPECT_FALSE(cutScene.IsActive());
}

} // namespace
} // namespace fennick::game
