#include "sandbox/weapons/SimpleProjectileWeapon.h"

#include "WeaponsFixture.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class WeaponBaseTest : public WeaponsFixture {};

TEST_F(WeaponBaseTest, AWeaponInUseFiresAtMostOnceAShotDelayFromOneShotDelayAfterTheStart) {
    WriteSpells(fmt::format("[{}]", SimpleSpell(R"("_damage": 3, "_shotDelayInMiliSecond": 500, "_shotSpeed": 20,
        "_cubicDistance": [40, 40], "_bulletCount": 100)")));
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    Damageable& enemy = SpawnDamageable("Enemy", {0, 0, 6});
    auto& gun = SpawnWeapon<SimpleProjectileWeapon>(player, Spell());
    std::vector<double> shots;
    gun.OnShot.Add([&] { shots.push_back(Now()); });
    gun.StartShot();
    RunFor(1.9);
    // Shots come in physics steps once the reload is over, so a little late, and never early.
    ASSERT_THAT(shots, SizeIs(3));
    EXPECT_THAT(shots[0], AllOf(Ge(0.5), Lt(0.56)));
    EXPECT_THAT(shots[1] - shots[0], AllOf(Ge(0.5), Lt(0.56)));
    EXPECT_THAT(shots[2] - shots[1], AllOf(Ge(0.5), Lt(0.56)));
    EXPECT_EQ(gun.BulletCount(), 97);
    // Six units at twenty a second: each bolt has landed and gone.
    EXPECT_EQ(enemy.HP(), 100 - 3 * 3);
    EXPECT_EQ(CountNamed("Bolt"), 0);
    EXPECT_EQ(CountNamed("Spark"), 6) << "a bolt that ends on a hit leaves two";
}

} // namespace
} // namespace fennick::sandbox
