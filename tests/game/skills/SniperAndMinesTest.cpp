/*
 * Runs the sniper scope and the mine spawner inside a spawned level and checks whom they hurt,
 * what they log and when they go away. The skills are mostly started by raising their SkillEnum
 * events, as a purchase would, and the expected damage is read from the shop items so that
 * retuning them does not break the tests. The order matters: the city is written first, then the
 * game is spawned, and only then are the scope and its camera added. Sniper tests place targets
 * along a level line of fire, while mine tests give the monster a key building to walk towards.
 */
#include "game/skills/SniperShot.h"

#include "../defenders/DefendersTest.h"
#include "game/city/Building.h"
#include "game/damage/ExplosiveSpawner.h"
#include "game/defenders/Squad.h"
#include "game/defenders/SquadAI.h"
#include "game/defenders/UnitAI.h"
#include "game/monster/MonsterAI.h"
#include "game/skills/Mine.h"
#include "game/skills/MineSpawner.h"
#include "game/skills/SkillEnumReward.h"

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::LevelEnum;
using events::SkillEnum;

class SniperAndMinesTest : public DefendersTest {
protected:
    MonsterAI& TheMonster() const { return CurrentLevel().Owner().FindChild("Monster")->Require<MonsterAI>(); }

    /// The damage that the shipped shop item gives its skill.
    static int SkillDamage(std::string_view item) {
        // Casting to a reference throws std::bad_cast if the item has another kind of reward, so a
        // wrong asset ends the test at once instead of yielding a false damage.
        return dynamic_cast<const SkillEnumReward&>(*Load<meta::ShopItem>(item).Reward()).Damage();
    }

    static int Haptics(const std::vector<std::string>& messages, std::string_view kind) {
        return static_cast<int>(std::ranges::count(messages, fmt::format("haptics: {}", kind)));
    }
};

/// A camera behind the origin looking along +Z at the height the scope aims at on the monster, and the shipped scope
/// over the screen.
class SniperTest : public SniperAndMinesTest {
protected:
    // fmt writes the bool as true or false, which is already valid JSON.
    void SpawnScope(bool doNotClose = false) {
        Spawn(R"({"name": "Camera", "position": [0, 6, -10], "components": [{"type": "Camera"}]})");
        _scope = Spawn(fmt::format(R"({{"name": "Canvas", "components": [{{"type": "Canvas"}}],
            "children": [{{"template": "Templates/UI/SniperScope",
                "components": [{{"type": "SniperShot", "_amplitude": 0, "_doNotClose": {}}}]}}]}})",
                                   doNotClose))
                     .Child(0)
                     .Require<SniperShot>();
        Step();
    }

    /// Opens the scope and lets it settle over the monster.
    void Aim() {
        // The assertion leaves this helper and not the test that called it, so a scope that failed
        // to open shows up again in the caller's checks.
        EventManager::Invoke(SkillEnum::SniperShot);
        ASSERT_TRUE(_scope->IsActive());
        RunFor(2);
    }

    // Well away from the scope, which settles near (180, 320). Hits scored by tapping here show
    // that the shot follows the scope and not the finger.
    static constexpr Vector2 Corner = {20, 20};

    Handle<SniperShot> _scope;
};

TEST_F(SniperTest, AShotHurtsTheFirstSoldierOnTheLineOfFireAndNotTheMonsterBehind) {
    WriteCity(Ground, Monster({0, 0, 10}) + R"(, {"name": "Squad", "template": "Templates/Defenders/Squad",
        "position": [0, 0, 2]})");
    SpawnGame();
    Squad& squad = CurrentLevel().Owner().FindChild("Squad")->Require<Squad>();
    // The squad holds still, with its front soldier raised into the line of fire.
    squad.GetSquadAI().SetEnabled(false);
    squad.Owner().Require<NavAgent>().SetEnabled(false);
    // Taken before the shot because the soldier leaves its squad when it dies. The handle still
    // reaches it afterwards, whatever the squad's list then holds.
    Handle<UnitAI> front = squad.Units()[0];
    // At z 4 the soldier stands between the camera at z -10 and the monster at z 10. The line of
    // fire runs at height 6, which is 1.5 above the soldier's raised position.
    front->GetTransform().SetPosition({0, 4.5f, 4});
    SpawnScope();
    Aim();
    EXPECT_NEAR(glm::distance(_scope->ScopeScreenPoint(), Vector2(180, 320)), 0, 2) << "over the monster's shoot point";
    const int health = front->GetHealth().GetCurrentValue();
    Tap(Corner);
    EXPECT_FALSE(_scope->IsActive()) << "one purchase, one shot";
    EXPECT_EQ(MonsterHealth(), 100);
    // Health stops at zero: 30 health and 50 damage would give 0, not -20. The check that the
    // soldier is dead needs the item's damage to be at least its health.
    EXPECT_EQ(front->GetHealth().GetCurrentValue(), std::max(0, health - SkillDamage("Shop/SniperShot")));
    EXPECT_TRUE(front->IsDead());
    EXPECT_NE(front->Owner().Parent(), Handle<SceneObject>(squad.Owner())) << "dropped out of its squad";
    EXPECT_THAT(TakeMessages(), Contains("<color=#0000FF>Hit in Unit</color>"));

    // Clears the fallen soldier out of the line so that the second shot can reach the monster. The
    // scope closed after the first shot and has to be opened again.
    front->Owner().SetActive(false);
    Aim();
    Tap(Corner);
    EXPECT_EQ(MonsterHealth(), std::max(0, 100 - SkillDamage("Shop/SniperShot")));
    EXPECT_THAT(TakeMessages(),
                AllOf(Contains("<color=#FF0000>Hit in Monster</color>"), Contains("haptics: HeavyImpact")));
}

TEST_F(SniperTest, AShotThatMeetsOnlyTriggersMissesAtTheOrigin) {
    // The line of fire at height 6 passes 2 above the sphere's centre, inside its radius of 3. A
    // counted hit would leave the mark near z 7.8, so a mark at the origin shows that the trigger
    // was ignored.
    WriteCity(R"({"name": "Mist", "position": [0, 4, 10], "components": [{"type": "RigidBody", "kinematic": true},
        {"type": "SphereCollider", "radius": 3, "trigger": true}]})");
    WriteAsset("Templates/Test/Miss", R"({"name": "MissMark"})");
    SpawnGame();
    Spawn(R"({"name": "Marks", "components": [{"type": "ParticleManager", "missParticle": "Templates/Test/Miss"}]})");
    SpawnScope();
    // Nothing to follow: the scope stays where it starts, in the middle of the screen.
    EventManager::Invoke(SkillEnum::SniperShot);
    Step();
    Tap(Corner);
    Handle<SceneObject> mark;
    // The mark has no known parent, so the whole world is searched for the name given in the
    // template above.
    World::Get().ForEach(Search::All, [&](SceneObject& object) {
        if (object.Name() == "MissMark") {
            mark = object;
        }
    });
    ASSERT_TRUE(mark);
    EXPECT_NEAR(glm::length(mark->GetTransform().Position()), 0, 1e-4f);
    EXPECT_THAT(TakeMessages(), Not(Contains(HasSubstr("Hit in"))));
}

TEST_F(SniperTest, AScopeThatStaysOpenBreaksTheBuildingInFrontAtEachTap) {
    // The box is 16 high around height 0, so it reaches up to 8 and covers the line of fire at 6.
    // Its near face lies at z 3.5, well before the monster.
    WriteCity(Ground, Monster({0, 0, 10}) + R"(, {"name": "Shed", "position": [0, 0, 4], "components": [
        {"type": "RigidBody", "kinematic": true}, {"type": "BoxCollider", "size": [8, 16, 1]}, {"type": "Health"},
        {"type": "ExplosiveSpawner"}, {"type": "House", "health": "#Health", "explosiveSpawner": "#ExplosiveSpawner"}]})");
    SpawnGame();
    const ExplosiveSpawner& explosive = CurrentLevel().Owner().FindChild("Shed")->Require<ExplosiveSpawner>();
    SpawnScope(true);
    Aim();
    // Drops what was logged while aiming, so the count at the end covers the two taps alone.
    TakeMessages();
    Tap(Corner);
    EXPECT_TRUE(_scope->IsActive()) << "stays up";
    EXPECT_TRUE(explosive.IsExplosiveSpawned());
    EXPECT_EQ(MonsterHealth(), 100) << "the building in front takes the shot";
    Tap(Corner);
    EXPECT_TRUE(_scope->IsActive());
    EXPECT_EQ(std::ranges::count(TakeMessages(), "<color=#00FF00>Hit in Building</color>"), 2) << "a shot at each tap";
}

TEST_F(SniperTest, TheLevelsEndClosesTheScope) {
    WriteCity(Ground, Monster({0, 0, 10}));
    SpawnGame();
    SpawnScope();
    Aim();
    EventManager::Invoke(LevelEnum::EndLevel);
    EXPECT_FALSE(_scope->IsActive());
    // The second end finds the scope already closed and has to leave it that way.
    EventManager::Invoke(LevelEnum::EndLevel);
    EXPECT_FALSE(_scope->IsActive());
}

class MinesTest : public SniperAndMinesTest {
protected:
    void SetUp() override {
        SniperAndMinesTest::SetUp();
        // The monster at z -10 and its key at z 15 make +Z the direction of travel, which the
        // distance check on the mines relies on.
        WriteCity(Ground, Monster({0, 0, -10}) + R"(, {"name": "Key", "position": [0, 0, 15],
            "components": [{"type": "KeyBuilding"}]}, {"name": "MineSpawner", "template": "Templates/Game/MineSpawner"})");
        SpawnGame();
        _spawner = CurrentLevel().Owner().FindChild("MineSpawner")->Require<MineSpawner>();
        const Handle<Building> key = CurrentLevel().Owner().FindChild("Key")->Require<Building>();
        TheMonster().SetKeyBuildings(std::span(&key, 1));
    }

    std::vector<Handle<Mine>> Mines() const { return _spawner->Owner().FindAllInChildren<Mine>(Search::All); }

    Handle<MineSpawner> _spawner;
};

TEST_F(MinesTest, TwoPurchasesLayTwoMinesEachOnAFreeSpotAheadOfTheMonster) {
    EventManager::Invoke(SkillEnum::Mines);
    // No frame runs between the two purchases, so the second has to see at once that the first
    // mine's spot is taken.
    EventManager::Invoke(SkillEnum::Mines);
    const auto mines = Mines();
    ASSERT_EQ(mines.size(), 2u);
    EXPECT_NE(mines[0]->GetTransform().Position(), mines[1]->GetTransform().Position());
    for (const Handle<Mine>& mine : mines) {
        const Vector3 position = mine->GetTransform().Position();
        Vector3 node;
        // The lookup succeeds on the very spot where the mine lies and returns it unchanged. A
        // laid mine therefore sits on a node's centre and does not make that node unavailable.
        EXPECT_TRUE(CurrentLevel().GridOfNodes()->TryGetAvailablePosition(position, node));
        EXPECT_EQ(node, position) << "a free node's centre";
        // Nine units along +Z from z -10 is z -1. A mine may lie up to 5.5 units from that point.
        EXPECT_LE(glm::distance(position, Vector3(0, 0, -1)), 4 + 1.5f) << "9 units from the monster towards its key";
    }
}

TEST_F(MinesTest, WithNoKeyBuildingLeftAPurchaseLaysNoMine) {
    // First a key building whose object is already gone, then none at all.
    Destroy(*CurrentLevel().Owner().FindChild("Key"));
    // Lets the destruction take effect. The monster's list still has its one entry, now a handle
    // to nothing, which is a different case from the empty list below.
    Step();
    EventManager::Invoke(SkillEnum::Mines);
    EXPECT_THAT(Mines(), IsEmpty());
    TheMonster().SetKeyBuildings({});
    EventManager::Invoke(SkillEnum::Mines);
    EXPECT_THAT(Mines(), IsEmpty());
}

TEST_F(MinesTest, ASoldierOnAMineOnlyBuzzesAndTheMonsterSetsItOff) {
    _spawner->SpawnMines({0, 0, 0});
    const Handle<Mine> mine = Mines().at(0);
    SceneObject& soldier = Spawn(R"({"template": "Templates/Defenders/Soldier", "position": [0, 0, -4]})");
    RunFor(0.3);
    // Throws away messages from spawning and settling, so the single buzz counted next comes from
    // the soldier stepping on the mine.
    TakeMessages();
    soldier.GetTransform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_EQ(Haptics(TakeMessages(), "MediumImpact"), 1);
    EXPECT_FALSE(mine->IsExploded());

    RunFor(0.5);
    // Health enough to outlast the blast, whatever the mine's tuning.
    Health& health = TheMonster().GetHealth();
    // The maximum is raised before the reset, which refills health up to it. The other way round
    // the monster would be filled to its old maximum and the sum below would not hold.
    health.SetMaxHealth(10000);
    health.Reset();
    TheMonster().GetTransform().SetPosition({0, 0, 0});
    Step(2);
    EXPECT_TRUE(mine->IsExploded());
    EXPECT_EQ(MonsterHealth(), 10000 - SkillDamage("Shop/Mines"));
    RunFor(1.5);
    // The handle turns false once the mine's object is destroyed, so this tests for removal and
    // not just for having exploded.
    EXPECT_FALSE(mine) << "gone once its blast has played";
}

} // namespace
} // namespace fennick::game
