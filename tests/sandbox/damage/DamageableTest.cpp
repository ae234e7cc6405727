#include "sandbox/damage/Damageable.h"

#include "../SandboxFixture.h"
#include "sandbox/player/SinglePlayer.h"

namespace fennick::sandbox {
namespace {

using Team = Damageable::Team;
class DamageableTest : public SandboxFixture {
protected:
    Damageable& SpawnDamageable(std::string_view team, int maxHp, std::string_view more = "") {
        return Spawn(fmt::format(R"({{"components": [{{"type": "Damageable", "_team": "{}", "_maxHp": {}{}}}]}})", team,
                                 maxHp, more))
            .Require<Damageable>();
    }
};

TEST_F(DamageableTest, AHitFromAnotherSideCostsItsPointsAndTheOneThatReachesZeroKills) {
    Damageable& enemy = SpawnDamageable("Enemy", 5);
    EXPECT_EQ(enemy.HP(), 5);
    EXPECT_TRUE(enemy.IsAlive());
    enemy.DealDamage(2, Team::Enemy);
    EXPECT_EQ(enemy.HP(), 5);
    enemy.DealDamage(2, Team::Player);
    EXPECT_EQ(enemy.HP(), 3);
    enemy.DealDamage(9, Team::Neitral);
    EXPECT_EQ(enemy.HP(), 0);
    EXPECT_FALSE(enemy.IsAlive());
}

} // namespace
} // namespace fennick::sandbox
