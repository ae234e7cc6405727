/*
 * Drives a shipped monster frame by frame through its actions: the roar on appearing, the attack
 * on key buildings, victory and death. The fixture counts two level events through subscriptions,
 * while the tests read the current action, clip and health straight from the components. One
 * parameterised test records each swing with its start and blow, to check the clip order, the
 * timing and the swing at which the building falls. The others hold the rule that death is final,
 * whatever action is asked for afterwards.
 */
#include "game/monster/MonsterAI.h"

#include "MonsterTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventDisposal.h"
#include "events/channel/EventManager.h"
#include "game/city/Building.h"
#include "game/damage/Health.h"
#include "game/monster/MonsterAnimations.h"

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::LevelEnum;

class MonsterAITest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        SpawnGround();
        // The callbacks capture this and change its counters, so `_disposal` collects both
        // subscriptions to be ended before the fixture goes.
        EventManager::Add(LevelEnum::EndLevel, [this] { ++_endLevels; }).AddTo(_disposal);
        EventManager::Add(LevelEnum::KeyBuildingDestroyed, [this] { ++_destroyedEvents; }).AddTo(_disposal);
    }

    void TearDown() override {
        // The subscriptions end before the base takes its setup down, so no event raised during
        // that can reach the counters.
        _disposal.Dispose();
        MonsterTest::TearDown();
    }

    /// The shipped monster, striking one hit point a blow whatever its tuning, as these tests count blows.
    MonsterAI& SpawnMonster(std::string_view name = "Tuvvy") {
        // The component entry beside the template changes one field of the shipped MonsterAI. With
        // damage 1, a building's health equals the number of blows that bring it to 0.
        return Spawn(fmt::format(R"({{"template": "Templates/Monsters/{}",
                                     "components": [{{"type": "MonsterAI", "damage": 1}}]}})",
                                 name))
            .Require<MonsterAI>();
    }

    Building& SpawnKeyBuilding(Vector3 position, int health) {
        // Maximum and current health get the same number, so the building starts undamaged.
        return Spawn(fmt::format(R"({{"name": "Key", "tag": "Building", "layer": "KeyBuilding",
                "position": [{}, {}, {}], "components": [
                {{"type": "Health", "maxHealth": {}, "currentHealth": {}}},
                {{"type": "KeyBuilding", "health": "#Health", "IsKeyBuilding": true}}]}})",
                                 position.x, position.y, position.z, health, health))
            .Require<Building>();
    }

    /// Runs until the monster's action is that, for at most that long; false if it never came.
    bool RunUntil(const MonsterAI& monster, MONSTER_ACTION_TYPE action, double seconds) {
        // The action is checked before each step, so a monster already in it costs no frame. The
        // check after the loop covers the last step.
        for (int frame = 0; frame < seconds / FrameSeconds; ++frame) {
            if (monster.GetCurrentActionType() == action) {
                return true;
            }
            Step();
        }
        return monster.GetCurrentActionType() == action;
    }

    events::EventDisposal _disposal;
    int _endLevels = 0;
    int _destroyedEvents = 0;
};

// What the test observes of one attack: the clip played, when it began and when its blow showed.
struct Swing {
    std::string clip;
    double start = 0;
    /// Seconds from the start to the blow; negative when no blow landed.
    double hitAfter = -1;
};

class SwingSequenceTest : public MonsterAITest, public WithParamInterface<int> {};

TEST_P(SwingSequenceTest, TheSwingsRunThroughTheFourClipsAndTheBuildingFallsAtItsLastHit) {
    const int buildingHealth = GetParam();
    Building& building = SpawnKeyBuilding({0, 0, 4}, buildingHealth);
    MonsterAI& monster = SpawnMonster();
    // The monster is given its targets before the first frame; without any it would go from its
    // roar to victory.
    const std::vector<Handle<Building>> targets = {building};
    monster.SetKeyBuildings(targets);
    const MonsterAnimations& animations = monster.Owner().Require<MonsterAnimations>();

    // The roar first, then it walks up to the building, which is already within reach.
    Step();
    EXPECT_EQ(animations.CurrentAnimationName(), "win");
    EXPECT_EQ(monster.GetCurrentActionType(), MONSTER_ACTION_TYPE::APPEAR);
    ASSERT_TRUE(RunUntil(monster, MONSTER_ACTION_TYPE::ATTACK, 3));
    EXPECT_EQ(monster.TargetPos(), Vector3(0, 0, 4));

    std::vector<Swing> swings;
    std::string clip = animations.CurrentAnimationName();
    int health = building.GetHealth().GetCurrentValue();
    int fellAtSwing = 0;
    // The first swing is entered by hand, because the loop notices only a change of clip and this
    // one is already playing.
    swings.push_back({clip, Time::Get().Now()});
    // The limit is 720 frames, twelve seconds at 60 frames a second, so a building that never
    // falls cannot hang the test.
    for (int frame = 0; frame < 60 * 12 && monster.GetCurrentActionType() == MONSTER_ACTION_TYPE::ATTACK; ++frame) {
        Step();
        // The walk comes in the frame in which the building falls.
        if (animations.CurrentAnimationName() != clip && animations.CurrentAnimationName() != "walk") {
            clip = animations.CurrentAnimationName();
            swings.push_back({clip, Time::Get().Now()});
        }
        // A blow at a building already at 0 shows only in its fall.
        const bool fell = building.IsDestroyed() && fellAtSwing == 0;
        // Health alone would miss a blow at a building already at 0, so the fall counts as a sign
        // of a hit too. The time goes to the swing begun last.
        if (building.GetHealth().GetCurrentValue() != health || fell) {
            health = building.GetHealth().GetCurrentValue();
            swings.back().hitAfter = Time::Get().Now() - swings.back().start;
        }
        if (fell) {
            fellAtSwing = static_cast<int>(swings.size());
        }
    }

    const std::vector<std::string> cycle = {"attack1", "attack2", "attack3", "specialattack"};
    // The first blow never fells a building. Health 1 reaches 0 at the first blow and falls at the
    // second; health 2 also takes two, and health 5 takes five.
    const int expectedSwings = std::max(buildingHealth, 2);
    ASSERT_EQ(swings.size(), static_cast<std::size_t>(expectedSwings));
    for (int i = 0; i < expectedSwings; ++i) {
        // The remainder starts the cycle over: the fifth swing, i = 4, is attack1 again.
        EXPECT_EQ(swings[i].clip, cycle[i % cycle.size()]) << "swing " << i + 1;
        // Two frames pass before the manager starts counting.
        EXPECT_NEAR(swings[i].hitAfter, 0.5 + 2 * FrameSeconds, 1.5 * FrameSeconds) << "swing " << i + 1;
    }
    EXPECT_EQ(fellAtSwing, expectedSwings);
    EXPECT_EQ(health, 0);
    EXPECT_EQ(_destroyedEvents, 1);
    EXPECT_THAT(monster.KeyBuildings(), IsEmpty());

    // With nothing left to smash, it has won, and says so every frame.
    ASSERT_TRUE(RunUntil(monster, MONSTER_ACTION_TYPE::MONSTER_WIN, 0.1));
    EXPECT_EQ(animations.CurrentAnimationName(), "win");
    // The event may already have been raised on the way to victory, so the count starts again and
    // ten frames must give exactly ten.
    _endLevels = 0;
    Step(10);
    EXPECT_EQ(_endLevels, 10);
}

INSTANTIATE_TEST_SUITE_P(BuildingHealth, SwingSequenceTest, Values(1, 2, 5));

TEST_F(MonsterAITest, DeathIsFinalEvenForAVictoriousMonsterAndEndsTheLevelEveryFrame) {
    MonsterAI& monster = SpawnMonster("Monkey");
    ASSERT_TRUE(RunUntil(monster, MONSTER_ACTION_TYPE::MONSTER_WIN, 3)) << "it has no key building to smash";
    Health& health = monster.GetHealth();
    // One point is left, so the monster survives and the next frame can heal it.
    health.DealDamage(health.GetMaxValue() - 1);
    Step();
    EXPECT_EQ(health.GetCurrentValue(), health.GetMaxValue()) << "a victor is healed";

    // Health is at its maximum again, so this blow takes all of it. Death has to win over the
    // victor's healing in the next frame.
    health.DealDamage(health.GetMaxValue());
    _endLevels = 0;
    Step();
    EXPECT_EQ(monster.GetCurrentActionType(), MONSTER_ACTION_TYPE::DEATH);
    // Both requests must be ignored, including the return to the victory it held before.
    monster.SetCurrentActionType(MONSTER_ACTION_TYPE::MOVE);
    monster.SetCurrentActionType(MONSTER_ACTION_TYPE::MONSTER_WIN);
    Step(9);
    EXPECT_EQ(monster.GetCurrentActionType(), MONSTER_ACTION_TYPE::DEATH);
    // One frame before the two requests and nine after them make ten, so dying itself raises the
    // event once and each later frame once more.
    EXPECT_EQ(_endLevels, 10);
    EXPECT_EQ(monster.Owner().Require<MonsterAnimations>().CurrentAnimationName(), "dead");
    EXPECT_TRUE(monster.Owner().Require<MonsterAnimations>().IsDead());
}

TEST_F(MonsterAITest, TheActionChangesOnlyToAnotherAndNeverOutOfDeath) {
    MonsterAI& monster = SpawnMonster();
    // No frame has run yet, so this is the action the monster is spawned with.
    EXPECT_EQ(monster.GetCurrentActionType(), MONSTER_ACTION_TYPE::APPEAR);
    monster.SetCurrentActionType(MONSTER_ACTION_TYPE::ATTACK);
    EXPECT_EQ(monster.GetCurrentActionType(), MONSTER_ACTION_TYPE::ATTACK);
    monster.SetCurrentActionType(MONSTER_ACTION_TYPE::DEATH);
    // Each of these is asked for after death, and the name is printed so that a failure tells
    // which one got through.
    for (const MONSTER_ACTION_TYPE action : {MONSTER_ACTION_TYPE::APPEAR, MONSTER_ACTION_TYPE::MOVE,
                                             MONSTER_ACTION_TYPE::ATTACK, MONSTER_ACTION_TYPE::MONSTER_WIN}) {
        monster.SetCurrentActionType(action);
        EXPECT_EQ(monster.GetCurrentActionType(), MONSTER_ACTION_TYPE::DEATH) << EnumName(action);
    }
    // Comparing addresses shows that it is the ShootPoint's own transform and not another at the
    // same position.
    EXPECT_EQ(&monster.GetShootPointTransform(),
              &monster.Owner().FindChild("Body")->FindChild("ShootPoint")->GetTransform());
    EXPECT_TRUE(monster.BloodEffect());
}

} // namespace
} // namespace fennick::game
