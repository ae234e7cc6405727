/*
 * Fires the weapon of every spell in the shipped SpellsConfig at a ring of enemies and expects
 * each spell to cost them health.
 */
#include "WeaponsFixture.h"

#include <numeric>

namespace fennick::sandbox {
namespace {

using namespace testing;

class ShippedSpellsTest : public WeaponsFixture {};

TEST_F(ShippedSpellsTest, EveryShippedSpellsWeaponFiresAndHurtsAnEnemy) {
    const SpellsConfig& config = *SpellsConfig::Instance();
    std::vector<const SpellData*> spells;
    for (const auto* list : {&config.StartSpells(), &config.Spells()}) {
        for (const SpellData& spell : *list) {
            spells.push_back(&spell);
        }
    }
    // Guards against an empty or shrunken config, with which the loop would pass without testing
    // much.
    ASSERT_THAT(spells, SizeIs(Ge(7u)));
    // One unit high and centred at -0.5, so its top is at y = 0.
    Spawn(
        R"({"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]})");
    for (const SpellData* spell : spells) {
        SCOPED_TRACE(spell->Name());
        Damageable& caster = SpawnDamageable("Player", {0, 0, -3}, 100, "Caster");
        std::vector<Handle<Damageable>> enemies;
        // Enemies stand before, beside and behind the caster at z = -3, so a weapon can hit
        // whichever way it reaches.
        for (const Vector3& at : {Vector3(0, 0, 0), Vector3(1.8f, 0, -1), Vector3(-1.8f, 0, -1), Vector3(2, 0, -3),
                                  Vector3(-2, 0, -3), Vector3(0, 0, -5.5f), Vector3(-2, 0, -5), Vector3(2, 0, -5)}) {
            enemies.emplace_back(SpawnDamageable("Enemy", at, 1000));
        }
        WeaponBase& weapon = SpawnWeapon(caster, *spell);
        weapon.GetTransform().SetLocalPosition({0, 1.2f, 0});
        weapon.StartShot();
        RunFor(4);
        // Adds up what each enemy lost from its 1000, which must match the health given at
        // spawning: 990 left counts as 10.
        const int lost =
            std::accumulate(enemies.begin(), enemies.end(), 0,
                            [](int sum, const Handle<Damageable>& enemy) { return sum + 1000 - enemy->HP(); });
        EXPECT_GT(lost, 0);
        Destroy(caster.Owner());
        for (const Handle<Damageable>& enemy : enemies) {
            Destroy(enemy->Owner());
        }
        // Gives leftovers of this spell time to run out before new enemies stand in the same
        // places.
        RunFor(2);
    }
}

} // namespace
} // namespace fennick::sandbox
