#include "../defenders/DefendersTest.h"
#include "engine/core/Time.h"
#include "events/channel/EventDisposal.h"
#include "events/channel/EventManager.h"
#include "game/city/Building.h"
#include "game/damage/Health.h"
#include "game/defenders/Squad.h"
#include "game/defenders/SquadAI.h"
#include "game/defenders/UnitAI.h"
#include "game/defenders/UnitsSpawner.h"
#include "game/monster/MonsterAI.h"
#include "game/monster/MonsterAnimations.h"

namespace fennick::game {
namespace {

using namespace testing;

/// The monster in a level of the real game, with a squads spawner and a key building far off.
class MonsterSquadTest : public DefendersTest {
protected:
    void Configure(EngineOptions& options) override {
        DefendersTest::Configure(options);
        // The ground lies below a surface of the monster's own, which the level's empty one does not cover.
        WriteLevel(R"({"name": "Streets",
                       "components": [{"type": "NavSurface", "kind": "Game/Agents/Monster", "layers": ["Ground"]}],
                       "children": [{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
                                     "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]}]},
                      {"name": "Key", "tag": "Building", "layer": "KeyBuilding", "position": [0, 0, 26],
                       "components": [{"type": "Health", "maxHealth": 50, "currentHealth": 50},
                                      {"type": "KeyBuilding", "health": "#Health", "IsKeyBuilding": true}]},
                      {"name": "UnitsSpawner", "template": "Templates/Game/UnitsSpawner"})",
                   R"("KeyBuildings": ["Key#KeyBuilding"], "UnitsSpawner": "UnitsSpawner#UnitsSpawner")");
    }

    /// The shipped monster, whatever its tuning walking at 3 units a second, looking for squads every four seconds
    /// of walking and striking one hit point a blow.
    MonsterAI& SpawnMonster() {
        MonsterAI& monster = Spawn(R"({"template": "Templates/Monsters/Tuvvy", "position": [0, 0, -20],
            "components": [{"type": "Health", "maxHealth": 100000, "currentHealth": 100000},
                           {"type": "NavAgent", "speed": 3},
                           {"type": "MonsterAI", "damage": 1, "checkUnitsTime": 4}]})")
                                 .Require<MonsterAI>();
        Step();
        return monster;
    }

    /// Spawns a squad once the monster walks, and runs until its first swing at it has begun.
    Handle<Squad> RunUntilTheFirstSwing(MonsterAI& monster) {
        EXPECT_TRUE(RunUntil([&] { return monster.GetCurrentActionType() == MONSTER_ACTION_TYPE::MOVE; }, 3));
        Spawner().SpawnSquad();
        EXPECT_TRUE(RunUntil([&] { return monster.GetCurrentActionType() == MONSTER_ACTION_TYPE::ATTACK; }, 20));
        return Spawner().Squads().front();
    }

    UnitsSpawner& Spawner() const { return *CurrentLevel().UnitsSpawner(); }

    /// Runs until `done`, for at most that long; false if it never came.
    template <class Done>
    bool RunUntil(Done done, double seconds) {
        for (int frame = 0; frame < seconds / FrameSeconds && !done(); ++frame) {
            Step();
        }
        return done();
    }
};

TEST_F(MonsterSquadTest, TheMonsterTakesItsKeyBuildingsFromTheLevel) {
    SpawnGame();
    MonsterAI& monster = SpawnMonster();
    ASSERT_THAT(monster.KeyBuildings(), SizeIs(1));
    EXPECT_EQ(monster.KeyBuildings()[0].Get(), CurrentLevel().KeyBuildings()[0].Get());
    EXPECT_EQ(monster.TargetPos(), Vector3(0, 0, 26));
}

TEST_F(MonsterSquadTest, EveryFourSecondsOfWalkingItLooksForTheOldestSquadAndHitsThreeOfItsFive) {
    SpawnGame();
    MonsterAI& monster = SpawnMonster();
    ASSERT_TRUE(RunUntil([&] { return monster.GetCurrentActionType() == MONSTER_ACTION_TYPE::MOVE; }, 3));
    const double walking = Time::Get().Now();
    Spawner().SpawnSquad();
    Spawner().SpawnSquad();
    const Handle<Squad> oldest = Spawner().Squads().front();
    ASSERT_THAT(oldest->Units(), SizeIs(5));

    ASSERT_TRUE(RunUntil([&] { return monster.GetCurrentMoveType() == MONSTER_MOVE_TYPE::MOVE_TO_UNITS; }, 5));
    EXPECT_NEAR(Time::Get().Now() - walking, 4, 2 * FrameSeconds);
    EXPECT_EQ(monster.TargetAttackSquad().Get(), oldest.Get());

    ASSERT_TRUE(RunUntil([&] { return monster.GetCurrentActionType() == MONSTER_ACTION_TYPE::ATTACK; }, 15));
    EXPECT_EQ(monster.Owner().Require<MonsterAnimations>().CurrentAnimationName(), "attack1");
    const std::vector<Handle<UnitAI>> units = oldest->Units();
    const int full = units[0]->GetHealth().GetMaxValue();
    ASSERT_TRUE(RunUntil([&] { return units[0]->GetHealth().GetCurrentValue() < full; }, 0.6));
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->GetHealth().GetCurrentValue(), i < 3 ? full - 1 : full) << "soldier " << i;
    }

    // It swings on until the squad is gone, then makes for its building again.
    ASSERT_TRUE(RunUntil([&] { return monster.GetCurrentMoveType() == MONSTER_MOVE_TYPE::KEY_BUILDINGS; }, 15));
    EXPECT_TRUE(!oldest || oldest->GetAliveUnitsCount() == 0);
}

TEST_F(MonsterSquadTest, ADeadMonsterStartsNoFurtherSwingAtASquad) {
    SpawnGame();
    MonsterAI& monster = SpawnMonster();
    const Handle<Squad> squad = RunUntilTheFirstSwing(monster);
    const std::vector<Handle<UnitAI>> units = squad->Units();
    const int full = units[0]->GetHealth().GetMaxValue();
    RunFor(0.6);
    ASSERT_EQ(units[0]->GetHealth().GetCurrentValue(), full - 1);
    monster.GetHealth().DealDamage(monster.GetHealth().GetMaxValue());
    RunFor(3);
    EXPECT_EQ(monster.GetCurrentActionType(), MONSTER_ACTION_TYPE::DEATH);
    EXPECT_EQ(units[3]->GetHealth().GetCurrentValue(), full) << "no second swing";
    EXPECT_EQ(units[0]->GetHealth().GetCurrentValue(), full - 1);
    // The death clip has run, and this game has no popups to open.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no popups manager")));
}

TEST_F(MonsterSquadTest, ASwingAtASquadThatWentHitsNothingAndTheMonsterWalksOn) {
    SpawnGame();
    MonsterAI& monster = SpawnMonster();
    const Handle<Squad> squad = RunUntilTheFirstSwing(monster);
    Destroy(squad->Owner());
    RunFor(1.5);
    EXPECT_EQ(monster.GetCurrentMoveType(), MONSTER_MOVE_TYPE::KEY_BUILDINGS);
    EXPECT_TRUE(RunUntil([&] { return monster.GetCurrentActionType() == MONSTER_ACTION_TYPE::MOVE; }, 1));
}

/// Two key buildings in a row, the first just short of a squad that stands still behind it.
class MonsterSquadByBuildingsTest : public MonsterSquadTest {
protected:
    void Configure(EngineOptions& options) override {
        MonsterSquadTest::Configure(options);
        WriteLevel(R"({"name": "Streets",
                       "components": [{"type": "NavSurface", "kind": "Game/Agents/Monster", "layers": ["Ground"]}],
                       "children": [{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
                                     "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]}]},
                      {"name": "First", "tag": "Building", "layer": "KeyBuilding", "position": [0, 0, 0],
                       "components": [{"type": "Health", "maxHealth": 3, "currentHealth": 3},
                                      {"type": "KeyBuilding", "health": "#Health", "IsKeyBuilding": true}]},
                      {"name": "Second", "tag": "Building", "layer": "KeyBuilding", "position": [0, 0, 24],
                       "components": [{"type": "Health", "maxHealth": 3, "currentHealth": 3},
                                      {"type": "KeyBuilding", "health": "#Health", "IsKeyBuilding": true}]},
                      {"name": "UnitsSpawner", "template": "Templates/Game/UnitsSpawner"})",
                   R"("KeyBuildings": ["First#KeyBuilding", "Second#KeyBuilding"],
                      "UnitsSpawner": "UnitsSpawner#UnitsSpawner")");
    }
};

TEST_F(MonsterSquadByBuildingsTest, ASwingAtASquadThatWentLeavesTheBuildingToTheSwingsThatFollow) {
    SpawnGame();
    int destroyedEvents = 0;
    events::EventDisposal disposal;
    events::EventManager::Add(events::LevelEnum::KeyBuildingDestroyed, [&] { ++destroyedEvents; }).AddTo(disposal);
    MonsterAI& monster = SpawnMonster();
    ASSERT_TRUE(RunUntil([&] { return monster.GetCurrentActionType() == MONSTER_ACTION_TYPE::MOVE; }, 3));
    Spawner().SpawnSquad();
    const Handle<Squad> squad = Spawner().Squads().front();
    squad->Owner().Require<SquadAI>().SetEnabled(false);
    squad->GetTransform().SetPosition({0, 0, 3});

    // It turns to the squad and stops in reach of the first building; the squad goes as the swing begins.
    ASSERT_TRUE(RunUntil([&] { return monster.GetCurrentActionType() == MONSTER_ACTION_TYPE::ATTACK; }, 15));
    ASSERT_EQ(monster.GetCurrentMoveType(), MONSTER_MOVE_TYPE::MOVE_TO_UNITS);
    Destroy(squad->Owner());
    const Building& first = *CurrentLevel().KeyBuildings()[0];
    const Building& second = *CurrentLevel().KeyBuildings()[1];
    ASSERT_TRUE(RunUntil([&] { return first.IsDestroyed(); }, 15));
    RunFor(2);

    // The end of the squad's swing started no second round of blows, which would have taken the second building
    // off the list with the first.
    EXPECT_EQ(destroyedEvents, 1);
    ASSERT_THAT(monster.KeyBuildings(), SizeIs(1));
    EXPECT_EQ(monster.KeyBuildings()[0].Get(), &second);
    EXPECT_EQ(monster.GetCurrentActionType(), MONSTER_ACTION_TYPE::MOVE);
}

} // namespace
} // namespace fennick::game
