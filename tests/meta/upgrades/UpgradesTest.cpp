/*
 * Checks how upgrades are priced, assigned, announced and saved by an endless asset, a ladder of
 * steps in a scene, a ladder built in memory and a behaviour component. The fixture writes the
 * assets and registers the small types that the JSON names. Tests then buy or assign a level and
 * read back the index, the current reward and what listeners heard; Restart separates what was
 * saved from what was only held in memory.
 */
#include "meta/upgrades/Upgrades.h"
#include "meta/upgrades/InfinityUpgradesAsset.h"
#include "meta/upgrades/SceneUpgrades.h"
#include "meta/upgrades/UpgradeBehavior.h"
#include "meta/upgrades/UpgradeContainer.h"

#include "../MetaTest.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::meta {
namespace {

using namespace testing;

// The damage tells the steps of a ladder apart: SpawnLadder gives the step at index i a damage of
// (i + 1) * 10.
struct DamageStep final : UpgradeReward {
    static void Describe(TypeBuilder<DamageStep>& type) {
        type.Base<UpgradeReward>().Field("Damage", &DamageStep::damage);
    }

    int damage = 0;
};

// A reward no holder here contains, used to ask for a container of the wrong type.
struct SpeedStep final : UpgradeReward {
    static void Describe(TypeBuilder<SpeedStep>& type) { type.Base<UpgradeReward>(); }
};

struct CountingAction final : events::ActionBase {
    void Fire() override { ++fired; }

    int fired = 0;
};

/// Keeps the level of a test's turret.
struct TurretUpgrade final : UpgradeBehavior {
    static void Describe(TypeBuilder<TurretUpgrade>& type) { type.Base<UpgradeBehavior>(); }

    std::string KeyPostfix() const override { return "Turret"; }
    void SetLevelInternal(int level) override { levels.push_back(level); }

    using UpgradeBehavior::Init;

    std::vector<int> levels;
};

class UpgradesTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        WriteCurrency("Coins", "Currency");
        // Power starts at level 1 and its step is worth 5 per level, so level 2 gives 10 and level
        // 3 gives 15.
        WriteAsset("Upgrades/Power", R"({"type": "InfinityUpgradesAsset", "Currency": "Currencies/Coins",
            "StartLevel": 1, "_upgradePriceMethod": {"type": "LinearUpgradeCost"},
            "_upgrade": {"type": "ValueInfinityUpgrade", "UpgradeAmount": 5}})");
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        MetaTest::Install(engine, types);
        types.Add<DamageStep, SpeedStep, CountingAction, TurretUpgrade>();
    }

    // Loaded by path at each use instead of being kept, so tests can call it again after Restart.
    static Currency& Coins() { return Load<Currency>("Currencies/Coins"); }
    static InfinityUpgradesAsset& Power() { return Load<InfinityUpgradesAsset>("Upgrades/Power"); }

    /// Steps of damage 10, 20, 30...
    SceneUpgrades& SpawnLadder(int steps, bool isLooped) {
        std::string list;
        for (int step = 1; step <= steps; ++step) {
            list += fmt::format(R"({}{{"type": "DamageStep", "Damage": {}}})", step > 1 ? ", " : "", step * 10);
        }
        // The Upgraded entry calls Add on the Tally beside the ladder, so events wired up in data
        // can be counted as well as those heard in code.
        return Spawn(fmt::format(R"({{"components": [{{"type": "SceneUpgrades", "IsLoopedUpgrades": {},
            "Upgrades": [{}], "Upgraded": [{{"target": "#Tally", "operation": "Add"}}]}}, {{"type": "Tally"}}]}})",
                                 isLooped, list))
            .Require<SceneUpgrades>();
    }

    static int Damage(IUpgradeHolder& holder) { return dynamic_cast<DamageStep&>(*holder.CurrentUpgrade()).damage; }
};

// Of 120 coins, level 2 takes 100 and leaves 20, too few for the 150 that level 3 costs.
TEST_F(UpgradesTest, AnEndlessUpgradeCostsMoreWithEachLevelAndSavesIt) {
    Coins().SetCount(120);
    EXPECT_EQ(Power().GetPriceByLevel(Power().CurrentUpgradeIndex() + 1).Count(), 100);
    std::vector<std::pair<int, int>> upgraded;
    Power().Upgraded.Add([&upgraded](UpgradeReward* step) {
        const auto& value = dynamic_cast<ValueInfinityUpgrade&>(*step);
        upgraded.emplace_back(value.LevelIndex(), value.Value());
    });
    ASSERT_TRUE(Power().IsCanBuy());
    Power().Buy();
    EXPECT_EQ(Coins().Count(), 20);
    EXPECT_THAT(upgraded, ElementsAre(Pair(2, 10)));
    EXPECT_FALSE(Power().IsCanBuy());
    Restart();

    EXPECT_EQ(Power().CurrentUpgradeIndex(), 2);
    EXPECT_EQ(Power().GetPriceByLevel(Power().CurrentUpgradeIndex() + 1).Count(), 150);
    EXPECT_EQ(persistence::SaveManager::Load("game.meta.Power.level", 0), 2);
}

// NextUpgrade sets up the very object that CurrentUpgrade returned, now for level 4. The reference
// taken at level 3 therefore goes from 15 to 20, so read a value before asking for the next step.
TEST_F(UpgradesTest, TheEndlessStepIsOneObjectSetUpForTheLevelAskedFor) {
    Power().SetCurrentUpgradeIndex(3);
    const ValueInfinityUpgrade& current = dynamic_cast<ValueInfinityUpgrade&>(*Power().CurrentUpgrade());
    EXPECT_EQ(current.Value(), 15);
    const InfinityUpgrade& next = Power().NextUpgrade();
    EXPECT_EQ(&next, &current);
    EXPECT_EQ(current.Value(), 20);
    EXPECT_THAT(Power().GetUpgrades(), IsEmpty());
}

// With no StartLevel the first purchase lands on level 1. The Hollow asset has no step at all, and
// asking for its current one throws.
TEST_F(UpgradesTest, AnEndlessUpgradeWithoutAPriceMethodIsFree) {
    WriteAsset("Upgrades/Gift", R"({"type": "InfinityUpgradesAsset", "Currency": "Currencies/Coins",
        "_upgrade": {"type": "ValueInfinityUpgrade", "UpgradeAmount": 1}})");
    auto& gift = Load<InfinityUpgradesAsset>("Upgrades/Gift");
    for (int level = 1; level <= 3; ++level) {
        ASSERT_TRUE(gift.IsCanBuy());
        gift.Buy();
        EXPECT_EQ(gift.CurrentUpgradeIndex(), level);
    }
    EXPECT_EQ(Coins().Count(), 0);

    WriteAsset("Upgrades/Hollow", R"({"type": "InfinityUpgradesAsset"})");
    EXPECT_THROW(Load<InfinityUpgradesAsset>("Upgrades/Hollow").CurrentUpgrade(), NullReferenceError);
}

// Unlooped indices clamp: with three steps, 5 lands on 2 and -1 on 0. Looped, the same three steps
// repeat every two, so 2 lands on 0 and 3 on 1. An assignment that leaves the index unchanged
// still raises the event, as the one-step rows show.
TEST_F(UpgradesTest, ALadderClampsOrWrapsItsIndexAndReportsEveryAssignment) {
    // Steps, looped, then the values assigned in turn and where each lands.
    const std::vector<std::tuple<int, bool, std::vector<int>, std::vector<int>>> cases = {
        {3, false, {5, -1, 0, 1}, {2, 0, 0, 1}},
        {3, true, {2, 3, 1, -1}, {0, 1, 1, 1}},
        {1, true, {0, 1, 5, -3}, {0, 0, 0, 0}},
        {1, false, {1, -1}, {0, 0}},
    };
    for (const auto& [steps, isLooped, values, landed] : cases) {
        SceneUpgrades& ladder = SpawnLadder(steps, isLooped);
        std::vector<int> indices;
        std::vector<int> damages;
        ladder.AddUpgraded([&](UpgradeReward* step) {
            indices.push_back(ladder.CurrentUpgradeIndex());
            damages.push_back(dynamic_cast<DamageStep&>(*step).damage);
        });
        for (const int value : values) {
            ladder.SetCurrentUpgradeIndex(value);
        }
        EXPECT_EQ(indices, landed) << steps << isLooped;
        EXPECT_EQ(damages.size(), values.size());
        EXPECT_EQ(damages.back(), (landed.back() + 1) * 10);
        EXPECT_EQ(ladder.Owner().Require<Tally>().count, static_cast<int>(values.size()));
    }

    SceneUpgrades& empty = Spawn(R"({"components": [{"type": "SceneUpgrades"}]})").Require<SceneUpgrades>();
    EXPECT_THROW(empty.SetCurrentUpgradeIndex(1), InvalidOperationError);
}

TEST_F(UpgradesTest, ATypedContainerViewsItsHolder) {
    SceneUpgrades& ladder = SpawnLadder(3, false);
    {
        const auto container = ladder.GetContainer<DamageStep>();
        std::vector<int> heard;
        container->Upgraded.Add([&heard](DamageStep* step) { heard.push_back(step->damage); });
        // The ladder clamps the 7 to 2, its last index. The looped flag set below, in contrast,
        // does not reach the ladder.
        container->SetCurrentUpgradeIndex(7);
        EXPECT_EQ(ladder.CurrentUpgradeIndex(), 2);
        EXPECT_EQ(container->CurrentTypedUpgrade()->damage, 30);
        EXPECT_THAT(container->TypedUpgrades(), SizeIs(3));
        container->SetIsLoopedUpgrades(true);
        EXPECT_FALSE(ladder.IsLoopedUpgrades());
        EXPECT_EQ(Damage(*container->GetContainer<UpgradeReward>()), 30);
        EXPECT_THAT(heard, ElementsAre(30));
    }
    // The container and the list it filled are out of scope here, so this assignment must not
    // reach the listener that captured `heard`.
    ladder.SetCurrentUpgradeIndex(0);
    EXPECT_THROW(ladder.GetContainer<SpeedStep>(), InvalidOperationError);

    // The ladder refuses a container of the wrong type outright, while the endless asset gives one
    // whose typed upgrade is null although the untyped one exists.
    const auto speeds = Power().GetContainer<SpeedStep>();
    EXPECT_EQ(speeds->CurrentTypedUpgrade(), nullptr);
    EXPECT_NE(speeds->CurrentUpgrade(), nullptr);

    // Holding a container does not keep its holder usable: once the owner is destroyed and a frame
    // has passed, reading through it throws.
    const auto left = ladder.GetContainer<DamageStep>();
    Destroy(ladder.Owner());
    Step();
    EXPECT_THROW(left->CurrentUpgradeIndex(), NullReferenceError);
}

// The constructor does not check its index, so 3 on a one-step ladder fails only when the step is
// read. Assignment does clamp: -4 lands on the first step.
TEST_F(UpgradesTest, ALadderInMemoryTakesItsIndexAsGivenAndHasNoContainers) {
    DamageStep first, second;
    first.damage = 1;
    second.damage = 2;
    Upgrades<DamageStep> ladder({&first, &second}, 1, false);
    EXPECT_EQ(ladder.CurrentUpgrade()->damage, 2);
    std::vector<int> heard;
    ladder.Upgraded.Add([&heard](DamageStep* step) { heard.push_back(step->damage); });
    ladder.SetCurrentUpgradeIndex(-4);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_THROW(ladder.GetContainer<DamageStep>(), InvalidOperationError);

    Upgrades<DamageStep> off({&first}, 3, false);
    EXPECT_THROW(off.CurrentUpgrade(), std::out_of_range);
}

// Each Upgrade raises the level by one, hands it to SetLevelInternal and fires the action.
// KeyPostfix supplies the end of the save key, upgrades.Turret.
TEST_F(UpgradesTest, AnUpgradeBehaviourSavesItsLevelAndFiresItsAction) {
    auto& turret = Spawn(R"({"components": [{"type": "TurretUpgrade", "_upgradeAction": "#CountingAction"},
                                            {"type": "CountingAction"}]})")
                       .Require<TurretUpgrade>();
    turret.Upgrade();
    turret.Upgrade();
    EXPECT_THAT(turret.levels, ElementsAre(1, 2));
    EXPECT_EQ(turret.Owner().Require<CountingAction>().fired, 2);
    Restart();

    EXPECT_EQ(persistence::SaveManager::Load("upgrades.Turret", 0), 2);
    auto& again = Spawn(R"({"components": [{"type": "TurretUpgrade"}]})").Require<TurretUpgrade>();
    // Init hands over the saved level 2, so the next upgrade goes to 3. This turret has no action
    // set, which Upgrade accepts.
    again.Init();
    again.Upgrade();
    EXPECT_THAT(again.levels, ElementsAre(2, 3));
}

} // namespace
} // namespace fennick::meta
