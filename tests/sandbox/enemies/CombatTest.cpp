/*
 * Runs a melee attacker against targets in a stepped simulation and compares hit points with a
 * count of its attack reports. The attacker strikes on a fixed beat, so each run length ends
 * shortly before or after a strike is due. The first test moves one target in and out of reach and
 * then kills the attacker. The second leaves the choice of target to the enemy itself.
 */
#include "EnemyFixture.h"
#include "sandbox/enemies/CloseCombatEnemy.h"

namespace fennick::sandbox {
namespace {

using namespace testing;
using Team = Damageable::Team;

class CombatTest : public EnemyFixture {
protected:
    /// A melee attacker at the origin, reaching 2 units and striking for 3 every half second.
    Enemy& Brawler(std::string_view target) {
        Enemy& enemy = Spawn(fmt::format(R"({{"name": "Brawler", "components": [
            {{"type": "Damageable", "_team": "Enemy", "_maxHp": 3}}, {{"type": "Enemy"}},
            {{"type": "CloseCombatEnemy", "_target": "{}", "_damage": 3, "_delayBetweenAttack": 0.5,
              "_rangeToAttack": 2, "_damagable": "#Damageable"}}]}})",
                                         target))
                           .Require<Enemy>();
        // Each brawler a test makes adds to the same counter, so it holds the strikes of all of
        // them together.
        enemy.OnAttack.Add([this] { ++_attacks; });
        return enemy;
    }

    int _attacks = 0;
};

TEST_F(CombatTest, AMeleeEnemyStrikesEveryDelayWithinReachAndNeverOnceDead) {
    Damageable& player = Player({1.9f, 0, 0});
    Enemy& enemy = Brawler("Player");
    RunFor(0.45);
    EXPECT_EQ(player.HP(), 100) << "the first strike waits one delay";
    RunFor(0.1);
    EXPECT_EQ(player.HP(), 97);
    EXPECT_EQ(_attacks, 1);
    // The clock goes from 0.55 to 1.55 seconds, which takes in the strikes at 1.0 and 1.5: 97 - 2
    // * 3 = 91.
    RunFor(1);
    EXPECT_EQ(player.HP(), 91);
    EXPECT_EQ(_attacks, 3);

    player.GetTransform().SetPosition({2.1f, 0, 0});
    RunFor(1);
    EXPECT_EQ(player.HP(), 91) << "out of reach";

    player.GetTransform().SetPosition({1.9f, 0, 0});
    enemy.Damagable()->DealDamage(3, Team::Player);
    RunFor(1);
    EXPECT_EQ(player.HP(), 91);
    EXPECT_EQ(_attacks, 3);
}

TEST_F(CombatTest, TheNearestOfTheOtherSideIsStruckEvenWhenItIsDead) {
    Damageable& nearer = Ally({1, 0, 0}, "Nearer");
    Damageable& farther = Ally({0, 0, 1.5f}, "Farther");
    Brawler("NearestEnemy");
    RunFor(0.55);
    EXPECT_EQ(nearer.HP(), 2);
    EXPECT_EQ(farther.HP(), 5);
    // The second strike, at 1.0 seconds, takes the last 2 of 5 hit points. The strikes at 1.5 and
    // 2.0 still count as attacks but cost the farther ally nothing.
    RunFor(0.5);
    EXPECT_FALSE(nearer.IsAlive());
    RunFor(1);
    EXPECT_EQ(farther.HP(), 5);
    EXPECT_EQ(_attacks, 4) << "the dead one is still the target";
}

} // namespace
} // namespace fennick::sandbox
