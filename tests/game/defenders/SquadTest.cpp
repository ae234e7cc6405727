/*
 * Follows squads and a helicopter from the skill event that calls them until they are gone. The
 * fixture records each squad count announced, and the tests write a city, start the game,
 * initialise the spawner where squads are needed and then invoke the skill. The city has to be
 * written before the game is spawned, because the level is read from that file. Firing rate and
 * damage are judged by the drop in the monster's health, so the tests hold whatever the tuning of
 * a single bullet.
 */
#include "game/defenders/Squad.h"

#include "DefendersTest.h"
#include "game/damage/Health.h"
#include "game/defenders/HelicopterAI.h"
#include "game/defenders/SquadAI.h"
#include "game/defenders/UnitAI.h"
#include "game/defenders/UnitsSpawner.h"

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::LevelEnum;
using events::SkillEnum;

class SquadTest : public DefendersTest {
protected:
    void SetUp() override {
        DefendersTest::SetUp();
        // Registered before any game exists, so that the very first squad is counted too.
        _registrations.Add(
            EventManager::Add<int>(LevelEnum::SquadCountChanged, [this](int count) { counts.push_back(count); }));
    }

    /// The level's spawner, started as the level's set-up starts it.
    UnitsSpawner& Spawner() {
        // Needs a running level whose city was written with SpawnerChild.
        UnitsSpawner& spawner = CurrentLevel().Owner().FindChild("UnitsSpawner")->Require<UnitsSpawner>();
        spawner.Init();
        return spawner;
    }

    static constexpr std::string_view SpawnerChild =
        R"({"name": "UnitsSpawner", "template": "Templates/Game/UnitsSpawner"})";

    std::vector<int> counts;
    // Declared after `counts`, so it is destroyed first, while the list that its listener writes
    // to still exists.
    events::EventDisposal _registrations;
};

TEST_F(SquadTest, ASquadWithNoFreeNodeIsDroppedAtTheOrigin) {
    // With "Ground" itself as the obstacle layer, the flat floor blocks every cell under it and
    // the search for a free node has to fail.
    WriteCity(Ground, Monster({10, 0, 10}) + ", " + std::string(SpawnerChild), R"(["Ground"])");
    SpawnGame();
    UnitsSpawner& spawner = Spawner();
    // Drops the lines logged while loading, so the count of 100 below belongs to this one drop.
    TakeMessages();
    EventManager::Invoke(SkillEnum::SpawnSquad);
    ASSERT_EQ(spawner.CurrentSquadsCount(), 1);
    const Vector3 dropped = spawner.Squads()[0]->GetTransform().Position();
    // Only x and z are compared; the height of the drop is left open.
    EXPECT_NEAR(glm::length(Vector2(dropped.x, dropped.z)), 0, 1e-4f);
    EXPECT_EQ(std::ranges::count_if(TakeMessages(), [](const std::string& line) { return line.starts_with("Nodes "); }),
              100);
    EXPECT_THAT(counts, ElementsAre(1));
    EXPECT_EQ(spawner.LiveUnits().size(), 5u);
    EXPECT_EQ(spawner.MaxSquads(), 3);
}

TEST_F(SquadTest, ASquadRunsToTheMonsterAndFiresOnceEveryThirdOfASecondWhateverItsSize) {
    WriteCity(Ground, Monster({12, 0, 0}) + ", " + std::string(SpawnerChild));
    SpawnGame();
    UnitsSpawner& spawner = Spawner();
    EventManager::Invoke(SkillEnum::SpawnSquad);
    ASSERT_EQ(spawner.CurrentSquadsCount(), 1);
    Squad& squad = *spawner.Squads()[0];
    ASSERT_EQ(squad.GetAliveUnitsCount(), 5);
    const Vector3 monster = {12, 0, 0};
    EXPECT_LT(glm::distance(squad.GetTransform().Position(), monster), 9 + 4 + 1.5f)
        << "dropped in the disc ahead of the monster";

    // Runs until the squad attacks or 600 frames have passed, and the assertion after the loop
    // tells the two apart.
    for (int frame = 0; frame < 600 && squad.GetSquadAI().GetCurrentActionType() != SQUAD_ACTION_TYPE::ATTACK;
         ++frame) {
        Step();
    }
    ASSERT_EQ(squad.GetSquadAI().GetCurrentActionType(), SQUAD_ACTION_TYPE::ATTACK);
    EXPECT_LE(glm::distance(squad.GetTransform().Position(), monster), 11);
    EXPECT_THAT(TakeMessages(),
                IsSupersetOf({"SQUAD ACTION TYPE SETTED TO : MOVE", "SQUAD ACTION TYPE SETTED TO : ATTACK"}));

    RunFor(2);
    // What one bullet takes, whatever the squad's tuning.
    int before = MonsterHealth();
    // Stops at the first drop in health, so the difference is a single hit. It also makes the 3 s
    // window below start right on a hit.
    for (int frame = 0; frame < 60 && MonsterHealth() == before; ++frame) {
        Step();
    }
    const int bullet = before - MonsterHealth();
    ASSERT_GT(bullet, 0);
    before = MonsterHealth();
    RunFor(3);
    // 3 / 0.3 = 10 bullets, with one to spare either way. Five soldiers firing at that rate each
    // would take about 50.
    EXPECT_NEAR(before - MonsterHealth(), 10 * bullet, bullet) << "one bullet every 0.3 s, not five";

    // The monster walks off beyond range: the squad runs after it.
    CurrentLevel().Owner().FindChild("Monster")->GetTransform().SetPosition({-12, 0, 20});
    Step(2);
    EXPECT_EQ(squad.GetSquadAI().GetCurrentActionType(), SQUAD_ACTION_TYPE::MOVE);
    for (int frame = 0; frame < 600 && squad.GetSquadAI().GetCurrentActionType() != SQUAD_ACTION_TYPE::ATTACK;
         ++frame) {
        Step();
    }
    EXPECT_EQ(squad.GetSquadAI().GetCurrentActionType(), SQUAD_ACTION_TYPE::ATTACK);
    EXPECT_LE(glm::distance(squad.GetTransform().Position(), Vector3(-12, 0, 20)), 11);
}

TEST_F(SquadTest, ASquadIsRemovedOnTheFrameAfterItsLastSoldierDied) {
    WriteCity(Ground, Monster({12, 0, 0}) + ", " + std::string(SpawnerChild));
    SpawnGame();
    UnitsSpawner& spawner = Spawner();
    EventManager::Invoke(SkillEnum::SpawnSquad);
    EventManager::Invoke(SkillEnum::SpawnSquad);
    ASSERT_EQ(spawner.CurrentSquadsCount(), 2);
    // A handle, because the squad is destroyed below and is asked about afterwards.
    const Handle<Squad> first = spawner.Squads()[0];
    Step();

    first->DealDamageToUnits(2, 100);
    EXPECT_EQ(first->GetAliveUnitsCount(), 3);
    // Asks for five when three are left: the count must stop at 0 and not go below.
    first->DealDamageToUnits(5, 100);
    EXPECT_EQ(first->GetAliveUnitsCount(), 0);
    EXPECT_EQ(spawner.CurrentSquadsCount(), 2) << "not before the next frame";
    Step();
    EXPECT_EQ(spawner.CurrentSquadsCount(), 1);
    EXPECT_FALSE(first);
    // Two arrivals and one removal. The deaths of single soldiers announce nothing.
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));
    // One is the fallen soldier of the first squad, the other the living one of the second. After
    // 4.1 s only the living one is left.
    EXPECT_EQ(CountNamed("Soldier1"), 2) << "the fallen fly a while before they go";
    RunFor(4.1);
    EXPECT_EQ(CountNamed("Soldier1"), 1);
}

TEST_F(SquadTest, AHelicopterFliesInFastFiresEightEqualShotsAndLeaves) {
    // No spawner is needed here, as the helicopter's template is given to the game itself. It
    // starts at (-25, 9, -25), so the way in is 37 units along both x and z, about 52 in all.
    WriteCity(Ground, Monster({12, 0, 12}));
    SpawnGame();
    EventManager::Invoke(SkillEnum::Helicopter);
    Handle<HelicopterAI> helicopter = CurrentLevel().Owner().FindInChildren<HelicopterAI>();
    ASSERT_TRUE(helicopter);
    const NavAgent& agent = helicopter->Owner().Require<NavAgent>();
    Step(2);
    EXPECT_EQ(agent.Speed(), 1000) << "far out it flies in fast";
    RunFor(1);
    ASSERT_TRUE(helicopter);
    // The factor (1, 0, 1) drops the flying height, so only the distance over the ground counts.
    EXPECT_LT(glm::distance(helicopter->GetTransform().Position() * Vector3(1, 0, 1), Vector3(12, 0, 12)), 19 + 1)
        << "the 52 units in at up to 1000 a second";
    EXPECT_EQ(agent.Speed(), 8) << "and near the monster at its own speed";
    // Each of its shots, as the monster's health drops; health enough for all of them, whatever their tuning.
    Health& monster = CurrentLevel().Owner().FindChild("Monster")->Require<Health>();
    // The maximum goes up first, so that Reset can refill the health to it.
    monster.SetMaxHealth(10000);
    monster.Reset();
    std::vector<int> hits;
    int health = MonsterHealth();
    // Every later frame has to go through this, or a hit would be missed. Two hits in one frame
    // would be noted as one of double size, which the check for equal hits would catch.
    const auto step = [&] {
        Step();
        if (MonsterHealth() != health) {
            hits.push_back(health - MonsterHealth());
            health = MonsterHealth();
        }
    };
    for (int frame = 0; frame < 300 && helicopter->GetCurrentActionType() == HELICOPTER_ACTION_TYPE::APPEAR; ++frame) {
        step();
    }
    for (int frame = 0; frame < 30; ++frame) {
        step();
    }
    ASSERT_EQ(helicopter->GetCurrentActionType(), HELICOPTER_ACTION_TYPE::ATTACK_MONSTER);
    EXPECT_GT(glm::distance(helicopter->GetTransform().Position() * Vector3(1, 0, 1), Vector3(12, 0, 12)), 6)
        << "it hovers at its attack distance, not over the monster's head";
    // These 660 frames have to hold both the remaining shots and the flight back.
    for (int frame = 0; frame < 11 * 60; ++frame) {
        step();
    }
    ASSERT_THAT(hits, SizeIs(8));
    EXPECT_THAT(hits, Each(Eq(hits[0])));
    EXPECT_GT(hits[0], 0);
    EXPECT_FALSE(helicopter) << "gone once back at its spawn point";
    EXPECT_THAT(TakeMessages(), IsSupersetOf({"ATTACK_MONSTER setted", "DISSAPPEAR setted"}));
}

} // namespace
} // namespace fennick::game
