/*
 * Arms an enemy with the spell named in the AI configuration and checks when it shoots, what it
 * hits and what its death stops. The configuration is written while the engine is being
 * configured, so a test that wants another one sets a flag and then restarts. The first test uses
 * a small bolt and wand with round numbers, the second a configuration without a spell, and the
 * third the game's own assets.
 */
#include "EnemyFixture.h"
#include "sandbox/enemies/RangeAttackEnemy.h"

namespace fennick::sandbox {
namespace {

using namespace testing;
using Team = Damageable::Team;

/// A ranged enemy whose spell fires a bolt of 7 every half second at 10 units a second, within a box 10 across.
class RangeTest : public EnemyFixture {
protected:
    void Configure(EngineOptions& options) override {
        // The base class comes first because it writes or removes the same `AIConfig`. With the
        // shipped configuration its removal must stand, hence the early return below.
        EnemyFixture::Configure(options);
        if (_usesShippedConfig) {
            return;
        }
        WriteAsset("Templates/Test/Bolt", R"({"name": "Bolt", "components": [{"type": "RigidBody", "kinematic": true},
            {"type": "SphereCollider", "radius": 0.2, "trigger": true}, {"type": "SimpleProjectile"}]})");
        WriteAsset("Templates/Test/Wand", R"({"name": "Wand", "position": [0, 1, 0],
            "components": [{"type": "SimpleProjectileWeapon", "_template": "Templates/Test/Bolt"}]})");
        WriteAsset("Configs/AIConfig", _isWithoutSpell ? R"({"type": "AIConfig"})" : R"({"type": "AIConfig",
            "_rangeEnemySpell": {"name": "Hex",
            "_spellData": {"type": "SimpleSpellData", "_weaponBaseTemplate": "Templates/Test/Wand",
                "_stats": {"_damage": 7, "_shotDelayInMiliSecond": 500, "_shotSpeed": 10, "_cubicDistance": [10, 10],
                           "_bulletCount": 100}}}})");
    }

    Enemy& Caster() {
        Enemy& enemy = Spawn(R"({"name": "Caster", "components": [
            {"type": "Damageable", "_team": "Enemy", "_maxHp": 3}, {"type": "Enemy"}, {"type": "RangeAttackEnemy"}]})")
                           .Require<Enemy>();
        enemy.OnAttack.Add([this] { ++_attacks; });
        return enemy;
    }

    // The box stands from the ground up to 2, so a bolt leaving the wand at height 1 meets it.
    Damageable& Target(const Vector3& at, std::string_view name) {
        return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], "components": [
            {{"type": "BoxCollider", "size": [1, 2, 1], "center": [0, 1, 0]}},
            {{"type": "Damageable", "_team": "Player", "_maxHp": 100}}]}})",
                                 name, at.x, at.y, at.z))
            .Require<Damageable>();
    }

    int _attacks = 0;
    // Read in `Configure` alone, so a change has no effect until `Restart`.
    bool _isWithoutSpell = false;
};

TEST_F(RangeTest, ARangedEnemyShootsWhatIsWithinReachFromOneDelayOnUntilItDies) {
    Damageable& near = Target({0, 0, 4}, "Near");
    Damageable& far = Target({0, 0, 30}, "Far");
    Enemy& enemy = Caster();
    // The weapon is looked up after one step, once the enemy has had a frame to equip itself.
    Step();
    const Handle<WeaponBase> weapon = enemy.Owner().Require<RangeAttackEnemy>().Weapon();
    ASSERT_TRUE(weapon);
    EXPECT_TRUE(weapon->Owner().IsWithin(enemy.Owner()));
    EXPECT_TRUE(weapon->IsShot());
    // The weapon carries the enemy's own damageable, which ties its shots to the shooter.
    EXPECT_EQ(weapon->AttachedDamageable().Get(), enemy.Damagable().Get());

    RunFor(0.45);
    EXPECT_EQ(_attacks, 0) << "the first shot waits one delay";
    RunFor(0.1);
    EXPECT_EQ(_attacks, 1);
    // The bolt leaves at about 0.5 seconds and covers the 3.5 units to the face of the box in
    // roughly 0.35 at speed 10. It has landed by 0.95, before the second shot at 1.0, so exactly
    // one hit of 7 shows.
    RunFor(0.4);
    EXPECT_EQ(near.HP(), 93);
    EXPECT_EQ(far.HP(), 100) << "out of reach";

    enemy.Damagable()->DealDamage(3, Team::Player);
    EXPECT_FALSE(weapon->IsShot());
    // Counted after the kill, so the long run that follows must add nothing.
    const int attacks = _attacks;
    RunFor(2);
    EXPECT_EQ(_attacks, attacks);
    EXPECT_GE(near.HP(), 93 - 7) << "at most the bolt in flight lands";
}

TEST_F(RangeTest, AConfigurationWithoutAnEnemySpellIsAClearError) {
    _isWithoutSpell = true;
    Restart();
    Caster();
    Step();
    // Exactly one message is expected, and it names the enemy concerned.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AIConfig's _rangeEnemySpell has no weapon for Caster")));
}

TEST_F(RangeTest, TheShippedCasterHitsThePlayerAndFallsLimpWhenKilled) {
    _usesShippedConfig = true;
    Restart();
    Arena();
    Damageable& player = Player({0, 0, 5});
    const Handle<SceneObject> caster = Spawn(R"({"template": "Templates/Sandbox/Enemies/Caster"})");
    // The timings here are the game's own, so the checks ask only whether damage was done and not
    // how much.
    RunFor(3);
    EXPECT_LT(player.HP(), 100);
    const Handle<SceneObject> curse = caster->FindChild("Curse");
    EXPECT_FALSE(curse->IsActive());
    caster->Require<Enemy>().Damagable()->ForceKill();
    RunFor(0.5);
    EXPECT_FALSE(Below(*caster, "Pelvis").Require<RigidBody>().IsKinematic());
    EXPECT_TRUE(curse->IsActive()) << "its curse shows a moment after death";
}

} // namespace
} // namespace fennick::sandbox
