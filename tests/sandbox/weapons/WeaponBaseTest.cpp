/*
 * Runs guns and projectiles on real physics and checks the rules they share: reload timing, choice
 * of targets, ammunition, who a projectile hits or heals, and how mismatched data or projectiles
 * are reported. Each test writes its own spell list, spawns damageables, and then either starts a
 * gun or launches a bolt without one. Time moves on only through `RunFor` and `Step`, so shots are
 * collected by event handlers and read afterwards. The effects that bolts leave are counted by
 * object name, or by a counter that lives on the effect's template.
 */
#include "sandbox/weapons/SimpleProjectileWeapon.h"

#include "WeaponsFixture.h"
#include "presentation/sound/SoundFx.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

/// Counts the copies of the object it is on, whether or not they ever come to life.
class CopyCounter final : public Component {
public:
    // Counting in the constructor catches a copy that is built and dropped before it is ever
    // activated, which a search of the world would miss.
    CopyCounter() { ++Made; }
    // Shared by the whole process and not reset between tests, so a test has to compare it with an
    // earlier reading and not with a fixed number.
    static inline int Made = 0;
};

class WeaponBaseTest : public WeaponsFixture {
protected:
    void Configure(EngineOptions& options) override {
        WeaponsFixture::Configure(options);
        // Has to follow the base call, which writes a plain Spark under the same path. The bolt
        // template refers to that path, so its hit effects now carry the counter.
        WriteAsset("Templates/Test/Spark", R"({"name": "Spark", "components": [{"type": "CopyCounter"}]})");
    }

    void Install(Engine& engine, TypeRegistry& types) override {
        WeaponsFixture::Install(engine, types);
        // The Spark template names this component by its type, so the type has to be registered
        // before the template can be built.
        types.Add<CopyCounter>();
    }

    /// A bare bolt of the test's spell, from `from` along +z.
    SimpleProjectile& FireBolt(Damageable::Team team, bool isDamageOrHeal, const Vector3& from = {}) {
        // `Launch` supplies the team and the spell's stats, while `Init` sets the amount. The 4
        // given here, not the spell's `_damage`, is the change in health that the tests see.
        auto& bolt = Launch<SimpleProjectile>("Templates/Test/Bolt", team, from);
        bolt.Init(4, isDamageOrHeal);
        return bolt;
    }

    /// How many shots a shooting gun of the test's spell fires in that time.
    int ShotsIn(double seconds, Damageable& owner) {
        // A new gun for each call, so that each measurement starts with a full reload and owes
        // nothing to the one before.
        auto& gun = SpawnWeapon<SimpleProjectileWeapon>(owner, Spell());
        int shots = 0;
        gun.OnShot.Add([&] { ++shots; });
        gun.StartShot();
        RunFor(seconds);
        // The handler refers to the local `shots`, so the gun must not go on firing after this
        // method returns. Bolts already in the air are left to fly on.
        Destroy(gun.Owner());
        return shots;
    }
};

TEST_F(WeaponBaseTest, AWeaponInUseFiresAtMostOnceAShotDelayFromOneShotDelayAfterTheStart) {
    WriteSpells(fmt::format("[{}]", SimpleSpell(R"("_damage": 3, "_shotDelayInMiliSecond": 500, "_shotSpeed": 20,
        "_cubicDistance": [40, 40], "_bulletCount": 100)")));
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    Damageable& enemy = SpawnDamageable("Enemy", {0, 0, 6});
    auto& gun = SpawnWeapon<SimpleProjectileWeapon>(player, Spell());
    std::vector<double> shots;
    gun.OnShot.Add([&] { shots.push_back(Now()); });
    gun.StartShot();
    // Shots fall due at about 0.5, 1.0 and 1.5. Even if each of the three came the full 0.06 late,
    // the third would be out by 1.68, and a fourth cannot come before 2.0.
    RunFor(1.9);
    // Shots come in physics steps once the reload is over, so a little late, and never early.
    ASSERT_THAT(shots, SizeIs(3));
    EXPECT_THAT(shots[0], AllOf(Ge(0.5), Lt(0.56)));
    EXPECT_THAT(shots[1] - shots[0], AllOf(Ge(0.5), Lt(0.56)));
    EXPECT_THAT(shots[2] - shots[1], AllOf(Ge(0.5), Lt(0.56)));
    EXPECT_EQ(gun.BulletCount(), 97);
    // Six units at twenty a second: each bolt has landed and gone.
    EXPECT_EQ(enemy.HP(), 100 - 3 * 3);
    // The effects are counted below only once no bolt is left that could still add to them.
    EXPECT_EQ(CountNamed("Bolt"), 0);
    // Three bolts at two sparks each make 6. A bolt that ends without hitting anything leaves one,
    // as the life box test shows.
    EXPECT_EQ(CountNamed("Spark"), 6) << "a bolt that ends on a hit leaves two";
}

TEST_F(WeaponBaseTest, OnlyLivingEnemiesInsideTheLifeBoxAreTargeted) {
    // A box 10 wide and deep, so 5 units to each side.
    WriteSpells(fmt::format("[{}]", SimpleSpell(R"("_shotDelayInMiliSecond": 200, "_shotSpeed": 20,
        "_damage": 1, "_cubicDistance": [10, 10], "_bulletCount": 50)")));
    Restart();
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    EXPECT_EQ(ShotsIn(0.5, player), 0) << "no enemy at all";

    // The centre is 0.2 outside the limit of 5, but the collider is 1 deep and so reaches in to
    // 4.7. Expecting no shot therefore pins the check to the position, not to the collider's edge.
    Damageable& beyond = SpawnDamageable("Enemy", {0, 0, 5.2f});
    SpawnDamageable("Player", {0, 0, 2});
    EXPECT_EQ(ShotsIn(0.5, player), 0) << "one just outside, and one of its own side";

    // Well inside the box and an enemy, so being dead is the one thing left that can keep the gun
    // from firing at it.
    Damageable& dead = SpawnDamageable("Enemy", {3, 0, 0}, 1);
    dead.DealDamage(1, Damageable::Team::Player);
    ASSERT_FALSE(dead.IsAlive());
    EXPECT_EQ(ShotsIn(0.5, player), 0) << "a dead one";

    Damageable& inside = SpawnDamageable("Enemy", {-4.8f, 0, 0});
    // With a 0.2 second delay the shots come at about 0.2 and 0.4, and the third would be due at
    // 0.6, after the gun has gone.
    EXPECT_EQ(ShotsIn(0.5, player), 2);
    // The second bolt leaves at about 0.4 and needs some 0.2 seconds to cover the distance, so it
    // is still in the air when `ShotsIn` destroys its gun. It has to land all the same for the
    // health to read 98.
    RunFor(0.5);
    EXPECT_EQ(inside.HP(), 100 - 2);
    EXPECT_EQ(beyond.HP(), 100);
}

TEST_F(WeaponBaseTest, InfiniteAmmunitionSoundsEveryShotButNeverCounts) {
    WriteAsset("Test/ShotSounds", R"({"type": "SoundConfig",
        "_sounds": [{"Key": "Shot", "Volume": 0.3, "Clips": ["Sounds/Click"]}]})");
    // The infinite flag belongs to the spell itself, beside `_spellData`, so it goes in through
    // the second argument and not among the stats.
    WriteSpells(fmt::format("[{}]", SimpleSpell(R"("_shotDelayInMiliSecond": 500, "_shotSpeed": 20,
        "_cubicDistance": [40, 40], "_bulletCount": 5)",
                                                R"(, "_isInfinityAmmo": true)")));
    Restart();
    Spawn(R"({"components": [{"type": "SoundSystem", "_template": "Templates/Sound/SoundFx",
                              "_library": {"asset": "Test/ShotSounds"}}]})");
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    SpawnDamageable("Enemy", {0, 0, 6});
    // Counts the sound objects present at the moment of the call, not those made so far.
    const auto sounds = [] { return World::Get().FindAll<presentation::SoundFx>().size(); };

    auto& gun = SpawnWeapon<SimpleProjectileWeapon>(player, Spell());
    EXPECT_EQ(sounds(), 0u) << "the first set-up is silent";
    int counts = 0;
    gun.OnBulletCountChange.Add([&](int) { ++counts; });
    std::vector<std::size_t> soundsAtShots;
    // Read inside the handler, so a 1 at the first shot means that the sound already exists when
    // `OnShot` is raised.
    gun.OnShot.Add([&] { soundsAtShots.push_back(sounds()); });
    gun.StartShot();
    // Time for the shots at about 0.5 and 1.0 but not for the one at 1.5, hence two readings.
    RunFor(1.2);
    EXPECT_THAT(soundsAtShots, ElementsAre(1u, 1u));
    EXPECT_EQ(counts, 0);
    // The count handler was added after the weapon's set-up and could not have seen a change made
    // there. Reading 0 although the spell says 5 covers that gap.
    EXPECT_EQ(gun.BulletCount(), 0) << "never set, not even at the start";
}

TEST_F(WeaponBaseTest, AProjectileMeetsOtherSidesAndNeitralOnesAndHealsOnlyItsOwn) {
    WriteSpells(fmt::format("[{}]", SimpleSpell(R"("_shotSpeed": 10, "_cubicDistance": [20, 20])")));
    Restart();
    using Team = Damageable::Team;
    // Each row gives the bolt's side and whether it hurts, the sides of the damageables at z 2 and
    // z 4, and how far each one's health should move from 5. A 0 in the second place can mean that
    // the first one stopped the bolt.
    const struct {
        Team bolt;
        bool isDamage;
        std::string_view first, second;
        int firstChange, secondChange;
        std::string_view why;
    } cases[] = {
        {Team::Neitral, true, "Neitral", "Enemy", -4, 0, "a neitral bolt meets a neitral damageable"},
        {Team::Neitral, true, "Player", "Enemy", -4, 0, "and any other"},
        {Team::Player, true, "Player", "Enemy", 0, -4, "a player's bolt passes its own side"},
        {Team::Enemy, true, "Neitral", "Player", -4, 0, "and hits a neitral one"},
        {Team::Neitral, false, "Neitral", "Enemy", 4, 0, "a neitral heal heals a neitral one"},
        {Team::Neitral, false, "Player", "Enemy", 0, 0, "and is spent on another, which refuses it"},
        {Team::Player, false, "Player", "Enemy", 0, 0, "a player's heal passes its own side and is spent"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.why);
        Damageable& first = SpawnDamageable(each.first, {0, 0, 2}, 10);
        Damageable& second = SpawnDamageable(each.second, {0, 0, 4}, 10);
        // Both go from 10 down to 5 before the bolt flies. That leaves room for a change of 4
        // either way: a heal ends at 9, below the maximum, and a hit ends at 1, still alive.
        first.DealDamage(5, Team::Neitral);
        second.DealDamage(5, Team::Neitral);
        // Held as a handle because the bolt is expected to be gone by the time it is checked, when
        // a plain reference would dangle.
        const Handle<SimpleProjectile> bolt = FireBolt(each.bolt, each.isDamage);
        // Six units of flight at ten a second: beyond both damageables, yet inside the box's 10
        // units to each side. A bolt that met nothing would still exist, so its absence below
        // shows that it was used up.
        RunFor(0.6);
        EXPECT_EQ(first.HP() - 5, each.firstChange);
        EXPECT_EQ(second.HP() - 5, each.secondChange);
        EXPECT_FALSE(bolt) << "used up on the one it met";
        Destroy(first.Owner());
        Destroy(second.Owner());
        // Gives the destroyed pair a frame to leave before the next row puts new ones in the same
        // places.
        Step();
    }
}

TEST_F(WeaponBaseTest, AProjectileThatLeavesItsLifeBoxGoesAndLeavesItsHitEffect) {
    WriteSpells(fmt::format("[{}]", SimpleSpell(R"("_shotSpeed": 10, "_cubicDistance": [4, 4])")));
    Restart();
    const Handle<SimpleProjectile> bolt = FireBolt(Damageable::Team::Player, true, {0, 1, 0});
    // About 1.5 units of flight, short of the limit of 2 that a box 4 deep gives. The further 0.1
    // seconds bring it to about 2.5 and over the edge.
    RunFor(0.15);
    EXPECT_TRUE(bolt);
    EXPECT_NEAR(bolt->GetTransform().Position().z, 1.4f, 0.25f);
    RunFor(0.1);
    EXPECT_FALSE(bolt) << "two units out";
    // Nothing stood in the way, so this is the single effect of the bolt's end, without the second
    // one that a hit adds.
    EXPECT_EQ(CountNamed("Spark"), 1);
}

TEST_F(WeaponBaseTest, NoHitEffectIsMadeForAProjectileThatGoesWithItsScene) {
    // Without speed the bolt stays at its start, inside the box and with nothing to hit, so it is
    // still there when the scene ends.
    WriteSpells(fmt::format("[{}]", SimpleSpell(R"("_shotSpeed": 0, "_cubicDistance": [4, 4])")));
    Restart();
    FireBolt(Damageable::Team::Player, true);
    // One spark made on purpose proves that the counter works. Without it, the comparison at the
    // end would also hold for a counter that never moves.
    Instantiate(Assets::Get().Load<Template>("Templates/Test/Spark"));
    Step();
    const int made = CopyCounter::Made;
    ASSERT_GT(made, 0);
    // Takes the scene down with the bolt in it. Even an effect that was built and dropped at once
    // during this would raise the count.
    Restart();
    EXPECT_EQ(CopyCounter::Made, made);
}

TEST_F(WeaponBaseTest, AWeaponDeactivatedInTheMiddleOfAReloadFiresAgainOnceBack) {
    WriteSpells(fmt::format("[{}]", SimpleSpell(R"("_shotDelayInMiliSecond": 500, "_shotSpeed": 20,
        "_cubicDistance": [40, 40], "_bulletCount": 100)")));
    Restart();
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    SpawnDamageable("Enemy", {0, 0, 6});
    auto& gun = SpawnWeapon<SimpleProjectileWeapon>(player, Spell());
    std::vector<double> shots;
    gun.OnShot.Add([&] { shots.push_back(Now()); });
    gun.StartShot();
    // Stops 0.3 seconds into a reload of 0.5, so 0.2 would be left if the old reload were carried
    // on.
    RunFor(0.3);
    gun.Owner().SetActive(false);
    // The clock runs on while the gun is off. Were this time counted towards the reload, 0.8
    // seconds would have passed and the gun would fire right on its return.
    RunFor(0.5);
    gun.Owner().SetActive(true);
    const double back = Now();
    RunFor(1.2);
    ASSERT_THAT(shots, Not(IsEmpty()));
    // A shot fired before or during the pause would come first in the list and make this
    // difference negative, so the lower bound rules that out too.
    EXPECT_THAT(shots[0] - back, AllOf(Ge(0.5), Lt(0.56))) << "a whole reload from the return";
}

TEST_F(WeaponBaseTest, AWeaponGivenTheDataOfAnotherKindOfSpellSaysWhichSpellAndWhatItNeeds) {
    // Each row names a weapon type, the wrong kind of data it is given, and the kind that the
    // error must ask for.
    const struct {
        std::string_view weapon, data, needed;
    } cases[] = {
        {"SimpleProjectileWeapon", "LightingData", "SimpleSpellData"},
        {"Halvorn.Weapons.Lighting.LightingWeapon", "SimpleSpellData", "Halvorn.Weapons.Lighting.LightingData"},
        {"Halvorn.Weapons.Meteor.MeteorWeapon", "LightingData", "Halvorn.Weapons.Meteor.MeteorData"},
        {"Halvorn.Weapons.CirculImpuls.CirculImpulsWeapon", "MeteorData",
         "Halvorn.Weapons.CirculImpuls.CirculImpulsData"},
        {"Halvorn.Weapons.LightingAirStrike.LightingAirStrikeWeapon", "SimpleSpellData",
         "Halvorn.Weapons.LightingAirStrike.LightingAirStrikeData"},
        {"Halvorn.Weapons.Water.WaterWeapon", "SimpleSpellData", "Halvorn.Weapons.Water.WaterData"},
        {"Halvorn.Weapons.Steam.SteamProjectileWeapon", "WaterData", "Halvorn.Weapons.Steam.SteamData"},
        {"Halvorn.Weapons.Water_Cascade.WaterCascadeWeapon", "WaterData",
         "Halvorn.Weapons.Water_Cascade.WaterCascadeData"},
        {"Halvorn.Weapons.Laser.LaserWeapon", "SteamData", "Halvorn.Weapons.Laser.LaserData"},
    };
    std::string spells;
    for (const auto& each : cases) {
        // The weapon's type name doubles as the asset name, so each row gets a template of its own
        // that holds nothing but that weapon.
        WriteAsset(fmt::format("Templates/Test/{}", each.weapon),
                   fmt::format(R"({{"components": [{{"type": "{}"}}]}})", each.weapon));
        // Spells are appended in the order of the rows, so a row's index is also its spell's
        // index. The separator is left out before the first one to keep the list valid JSON.
        spells += fmt::format(R"({}{{"name": "Odd {}", "_spellData": {{"type": "{}",
            "_weaponBaseTemplate": "Templates/Test/{}"}}}})",
                              spells.empty() ? "" : ", ", each.weapon, each.data, each.weapon);
    }
    WriteSpells(fmt::format("[{}]", spells));
    Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
    for (int index = 0; index < static_cast<int>(std::size(cases)); ++index) {
        const auto& each = cases[index];
        SCOPED_TRACE(each.weapon);
        // The mismatch is thrown while the weapon is being set up, before any shooting. The
        // message must hold the quoted spell name, the data given and the data needed, in whatever
        // order.
        EXPECT_THAT([&] { SpawnWeapon(player, Spell(index)); },
                    ThrowsMessage<InvalidOperationError>(AllOf(HasSubstr(fmt::format("\"Odd {}\"", each.weapon)),
                                                               HasSubstr(each.data), HasSubstr(each.needed))));
    }
}

TEST_F(WeaponBaseTest, AWeaponThatFiresTheWrongKindOfProjectileOrFeedsItTheWrongDataSaysWhichKinds) {
    // A projectile that needs ring data, put on a simple gun below. That gun accepts its own spell
    // data, so the mismatch shows only when the projectile is fired.
    WriteAsset("Templates/Test/Pulse", R"({"name": "Pulse",
        "components": [{"type": "RigidBody", "kinematic": true}, {"type": "SphereCollider", "radius": 0.25, "trigger": true},
            {"type": "Halvorn.Weapons.CirculImpuls.CirculImpulsProjectile"}]})");
    WriteAsset("Templates/Test/PulseGun", R"({"name": "PulseGun",
        "components": [{"type": "SimpleProjectileWeapon", "_template": "Templates/Test/Pulse"}]})");
    // The opposite mistake: each of these guns has a spell of the right kind, but its template is
    // the simple bolt.
    for (const char* weapon : {"Halvorn.Weapons.Lighting.LightingWeapon", "Halvorn.Weapons.Meteor.MeteorWeapon",
                               "Halvorn.Weapons.Water.WaterWeapon"}) {
        WriteAsset(fmt::format("Templates/Test/{}", weapon),
                   fmt::format(
                       R"({{"name": "BoltGun", "components": [{{"type": "{}", "_template": "Templates/Test/Bolt"}}]}})",
                       weapon));
    }
    // Passed as an argument and used four times through `{0}`, so its braces are single, unlike
    // the doubled ones in the format string around it.
    const std::string stats = R"("_stats": {"_shotDelayInMiliSecond": 100, "_shotSpeed": 1, "_cubicDistance": [40, 40],
        "_bulletCount": 10})";
    WriteSpells(fmt::format(R"([{{"name": "Pulse", "_spellData": {{"type": "SimpleSpellData",
            "_weaponBaseTemplate": "Templates/Test/PulseGun", {0}}}}},
        {{"name": "Bolt", "_spellData": {{"type": "LightingData",
            "_weaponBaseTemplate": "Templates/Test/Halvorn.Weapons.Lighting.LightingWeapon", {0}}}}},
        {{"name": "Rock", "_spellData": {{"type": "MeteorData",
            "_weaponBaseTemplate": "Templates/Test/Halvorn.Weapons.Meteor.MeteorWeapon", {0}}}}},
        {{"name": "Jet", "_spellData": {{"type": "WaterData",
            "_weaponBaseTemplate": "Templates/Test/Halvorn.Weapons.Water.WaterWeapon", {0}}}}}])",
                            stats));
    const struct {
        int spell;
        std::string_view error;
    } cases[] = {
        {0, "was fired with SimpleSpellData data, but Halvorn.Weapons.CirculImpuls.CirculImpulsProjectile needs "
            "Halvorn.Weapons.CirculImpuls.CirculImpulsData"},
        {1, "which is no Halvorn.Weapons.Lighting.LightingProjectile"},
        {2, "which is no Halvorn.Weapons.Meteor.MeteorProjectile"},
        {3, "which is no Halvorn.Weapons.Water.WaterProjectile"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.error);
        // A new scene for each row, so that the gun of the previous row cannot go on firing and
        // add its errors to this one.
        Restart();
        Damageable& player = SpawnDamageable("Player", {0, 0, 0}, 100, "Player");
        SpawnDamageable("Enemy", {0, 0, 6});
        // Set-up has to succeed here. Unlike in the test above, the failure comes with the shot
        // and is read from the logged errors, not caught as an exception.
        SpawnWeapon(player, Spell(each.spell)).StartShot();
        // With a delay of 0.1 seconds the first shot falls due halfway through this run, and an
        // enemy in range gives the gun a reason to fire.
        RunFor(0.2);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(each.error)));
    }
}

} // namespace
} // namespace fennick::sandbox
