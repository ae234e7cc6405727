/*
 * Pins down the rules of a damageable: who can hurt or heal it, how its points are clamped, how it
 * dies and which registry list it stands in. A hit passes the side check, goes to the hit
 * reactions, changes the points and, when none are left, runs the death. Several tests note events
 * as text in one list, so a single comparison checks both content and order. Callbacks on the
 * global events share ownership of what they write to, because they can outlast the test body.
 */
#include "sandbox/damage/Damageable.h"

#include "../SandboxFixture.h"
#include "foundation/guards/Exceptions.h"
#include "persistence/analytics/VariableTracker.h"
#include "sandbox/damage/DamagablesEffect.h"

namespace fennick::sandbox {
namespace {

using Team = Damageable::Team;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes, for each hit it is handed, its damageable's points at that moment.
class PointsAtHit final : public DamagablesEffect {
public:
    // Reads the points from its own object during the call, which is how a test can tell that
    // reactions run before the loss.
    void TakeDamage(int count, Damageable::Team team, const DamageParameters&) override {
        seen.push_back(fmt::format("{} from {} at {}", count, EnumName(team), Owner().Require<Damageable>().HP()));
    }

    std::vector<std::string> seen;
};

class DamageableTest : public SandboxFixture {
protected:
    void Install(Engine& engine, TypeRegistry& types) override {
        // The fixture's types come first, then the test's own, without which a scene description
        // could not name PointsAtHit.
        SandboxFixture::Install(engine, types);
        types.Add<PointsAtHit>();
    }

    Damageable& SpawnDamageable(std::string_view team, int maxHp, std::string_view more = "") {
        // `more` goes inside the damageable's own braces, right after the maximum, so it has to be
        // further fields that begin with a comma.
        return Spawn(fmt::format(R"({{"components": [{{"type": "Damageable", "_team": "{}", "_maxHp": {}{}}}]}})", team,
                                 maxHp, more))
            .Require<Damageable>();
    }

    // Gets the count from the variable tracker under the key the damageable publishes, so a kill
    // passes here if it has reached the analytics.
    static int EnemyKills() {
        persistence::VariableData data;
        persistence::VariableTracker::TryGetData(Damageable::EnemyKillsAnalyticsKey, data);
        return data.CurrentIntValue;
    }

    // Turns handles into plain pointers in the same order, so that ElementsAre can compare them
    // with the addresses of the spawned ones.
    static std::vector<Damageable*> Listed(const std::vector<Handle<Damageable>>& list) {
        std::vector<Damageable*> listed;
        for (const Handle<Damageable>& damageable : list) {
            listed.push_back(damageable.Get());
        }
        return listed;
    }
};

TEST_F(DamageableTest, SidesDecideWhichHitsLand) {
    struct Case {
        std::string_view own;
        Team attacker;
        int left;
    };
    // A hit of 2 either leaves the 5 points alone or makes them 3. Player and Enemy spare their
    // own side, while Neitral spares no one, not even another neutral.
    for (const Case& hit :
         {Case{"Player", Team::Player, 5}, Case{"Player", Team::Enemy, 3}, Case{"Enemy", Team::Enemy, 5},
          Case{"Enemy", Team::Neitral, 3}, Case{"Neitral", Team::Neitral, 3}, Case{"Neitral", Team::Player, 3}}) {
        Damageable& damageable = SpawnDamageable(hit.own, 5);
        damageable.DealDamage(2, hit.attacker);
        EXPECT_EQ(damageable.HP(), hit.left) << hit.own << " hit by " << EnumName(hit.attacker);
    }
}

TEST_F(DamageableTest, AnEnemySoundsAtEachHitAndCountsOneKillAtItsDeath) {
    SpawnSoundSystem();
    Damageable& enemy = SpawnDamageable("Enemy", 3);
    enemy.DealDamage(1, Team::Enemy);
    EXPECT_THAT(Sounding(), IsEmpty()) << "a friendly hit is silent";

    enemy.DealDamage(1, Team::Player);
    // Matched by its beginning, so the rest of the hit sound's name stays open; the death sound is
    // matched in full.
    const auto hit = testing::StartsWith("EnemyHit");
    EXPECT_THAT(Sounding(), ElementsAre(hit));
    enemy.DealDamage(5, Team::Player);
    // Sounds from earlier hits are still listed, so each check repeats those before it.
    EXPECT_THAT(Sounding(), ElementsAre(hit, hit, "EnemyDie")) << "the hit, then the death";
    EXPECT_EQ(EnemyKills(), 1);
    EXPECT_FALSE(enemy.IsAlive());

    enemy.DealDamage(5, Team::Player);
    EXPECT_THAT(Sounding(), ElementsAre(hit, hit, "EnemyDie", hit)) << "the dead still sound at a hit";
    EXPECT_EQ(EnemyKills(), 1);

    Damageable& player = SpawnDamageable("Player", 1);
    player.DealDamage(1, Team::Enemy);
    EXPECT_FALSE(player.IsAlive());
    EXPECT_EQ(EnemyKills(), 1);
    EXPECT_THAT(Sounding(), ElementsAre(hit, hit, "EnemyDie", hit)) << "a player makes no sound";
}

TEST_F(DamageableTest, HitPointsStayWithinZeroAndTheMaximumAndReportWhatWasLost) {
    Damageable& damageable = SpawnDamageable("Enemy", 10);
    std::vector<std::string> heard;
    damageable.TakeDamage.Add([&](int lost) { heard.push_back(fmt::format("lost {}", lost)); });
    damageable.OnHPChange.Add([&](int hp) { heard.push_back(fmt::format("hp {}", hp)); });
    damageable.MaxHPChanged.Add([&](int change) { heard.push_back(fmt::format("max {}", change)); });
    // Held by a shared pointer that the callback copies, so the counter lives as long as the
    // callback does.
    auto globalLosses = std::make_shared<int>(0);
    Damageable::Global().OnTakeDamageGlobal.Add([globalLosses](Damageable&) { ++*globalLosses; });

    damageable.DealDamage(4, Team::Player);
    // Six points are left, so this hit of 100 reports a loss of 6.
    damageable.DealDamage(100, Team::Player);
    EXPECT_EQ(damageable.HP(), 0);
    damageable.SetHP(25);
    // The 40 differs from the current 10 and is reported, though clamped back to 10. The later
    // request for exactly 10 is silent, which is why "hp 10" is heard twice and not three times.
    damageable.SetHP(40);
    EXPECT_EQ(damageable.HP(), 10);
    // Listeners are told the change, 30 - 10 = 20, not the new maximum.
    damageable.SetMAXHp(30);
    EXPECT_EQ(damageable.HP(), 10) << "a higher maximum heals nothing";
    damageable.SetHP(10);
    EXPECT_THAT(heard, ElementsAre("lost 4", "hp 6", "lost 6", "hp 0", "hp 10", "hp 10", "max 20"));
    EXPECT_EQ(*globalLosses, 2);

    damageable.SetIsImmortal(true);
    damageable.SetHP(3);
    EXPECT_EQ(damageable.HP(), 30) << "an immortal one is always set full";
    damageable.SetHP(-5);
    EXPECT_EQ(damageable.HP(), 30);
}

TEST_F(DamageableTest, SettingZeroDoesNotKillButTheNextHitDoes) {
    Damageable& damageable = SpawnDamageable("Enemy", 4);
    damageable.SetHP(0);
    EXPECT_TRUE(damageable.IsAlive());
    // Death is decided while a hit is handled, from the points then left, so even a hit of 0 kills
    // one that stands at zero.
    damageable.DealDamage(0, Team::Player);
    EXPECT_FALSE(damageable.IsAlive());
    damageable.ResetHP();
    EXPECT_TRUE(damageable.IsAlive());
    EXPECT_EQ(damageable.HP(), 4);
}

TEST_F(DamageableTest, ItsHitReactionsSeeEachHitBeforeItsPointsChange) {
    // One reaction stands before the damageable and one after it, so the result must not depend on
    // the order of components.
    SceneObject& object = Spawn(R"({"components": [{"type": "PointsAtHit"},
        {"type": "Damageable", "_team": "Enemy", "_maxHp": 5}, {"type": "PointsAtHit"}]})");
    Damageable& damageable = object.Require<Damageable>();
    damageable.DealDamage(2, Team::Player);
    damageable.DealDamage(2, Team::Enemy);
    damageable.DealDamage(9, Team::Neitral);
    damageable.DealDamage(1, Team::Player);
    for (const Handle<PointsAtHit>& effect : object.FindAll<PointsAtHit>()) {
        // The points go from 5 to 3 and then to 0. The friendly hit is missing because it is
        // stopped before the reactions, and the last entry shows that a dead one still passes hits
        // on to them.
        EXPECT_THAT(effect->seen, ElementsAre("2 from Player at 5", "9 from Neitral at 3", "1 from Player at 0"));
    }
}

TEST_F(DamageableTest, ItDiesOnceInOrderEvenWhenItsDeathHitsItAgain) {
    // Two barrels that blow each other up.
    Damageable& first =
        SpawnDamageable("Neitral", 1, R"(, "_events": {"OnDead": [{"target": ".", "operation": "ResetHP"}]})");
    Damageable& second = SpawnDamageable("Neitral", 1);
    std::vector<std::string> heard;
    for (Damageable* barrel : {&first, &second}) {
        Damageable* other = barrel == &first ? &second : &first;
        const std::string name = barrel == &first ? "first" : "second";
        // `barrel`, `other` and `name` are captured by value because they end with each turn of
        // the loop; `heard` outlives it.
        barrel->OnDeath.Add([&heard, barrel, other, name] {
            heard.push_back(name + " dies, alive " + (barrel->IsAlive() ? "yes" : "no"));
            // Hits the other barrel and then itself from inside the death. Unless hits on a dying
            // one are kept from starting another death, the two would call each other without end.
            other->DealDamage(5, Team::Neitral);
            barrel->DealDamage(5, Team::Neitral);
        });
        barrel->OnDeathDamagable.Add([&heard, name](Damageable&) { heard.push_back(name + " is dead"); });
    }
    first.DealDamage(1, Team::Neitral);
    // The second death runs whole inside the first one's OnDeath and so is finished first. Both
    // still count as alive there, because that flag falls after OnDeath.
    EXPECT_THAT(heard,
                ElementsAre("first dies, alive yes", "second dies, alive yes", "second is dead", "first is dead"));
    EXPECT_FALSE(first.IsAlive()) << "the scene event came before the end of the death";
    // The scene event's ResetHP refilled the single point, and the end of the death cleared only
    // the alive flag, so a dead one can have points.
    EXPECT_EQ(first.HP(), 1);
    EXPECT_FALSE(second.IsAlive());
}

TEST_F(DamageableTest, ImmortalityAndTheKills) {
    Damageable& immortal = SpawnDamageable("Enemy", 5, R"(, "_isImmortal": true)");
    immortal.DealDamage(100, Team::Neitral);
    EXPECT_EQ(immortal.HP(), 5);
    // TryKill gives true for a death that this call has caused. An immortal one, one already dead
    // and a shielded one that merely loses a point all give false.
    EXPECT_FALSE(immortal.TryKill());
    EXPECT_TRUE(immortal.IsAlive());
    // Kills in spite of the immortality and leaves that flag set.
    immortal.ForceKill();
    EXPECT_FALSE(immortal.IsAlive());
    EXPECT_TRUE(immortal.IsImmortal());
    EXPECT_FALSE(immortal.TryKill()) << "it was dead already";

    Damageable& mortal = SpawnDamageable("Player", 5);
    EXPECT_TRUE(mortal.TryKill());
    EXPECT_EQ(mortal.HP(), 0);

    Damageable& shielded = Spawn(R"({"components": [{"type": "DamagableWithShield", "_maxHp": 3, "_duration": 1}]})")
                               .Require<Damageable>();
    EXPECT_FALSE(shielded.TryKill()) << "it lost one point only";
    EXPECT_EQ(shielded.HP(), 2);
}

TEST_F(DamageableTest, AHealFromItsOwnSideIsToldFirstAndBringsNoOneBack) {
    SceneObject& object = Spawn(R"({"components": [{"type": "Damageable", "_team": "Player", "_maxHp": 10,
            "_events": {"OnHeal": [{"target": "Healed", "operation": "SetActive", "argument": true}]}}],
        "children": [{"name": "Healed", "active": false}]})");
    Damageable& damageable = object.Require<Damageable>();
    std::vector<std::string> heard;
    damageable.OnHeal.Add([&](int amount) { heard.push_back(fmt::format("heal {} at {}", amount, damageable.HP())); });
    damageable.DealDamage(6, Team::Enemy);
    // A heal from the other side is dropped before the events, so the child stays hidden and
    // nothing is noted.
    damageable.Heal(3, Team::Enemy);
    EXPECT_FALSE(object.FindChild("Healed")->IsActive());
    damageable.Heal(3, Team::Player);
    EXPECT_EQ(damageable.HP(), 7);
    EXPECT_TRUE(object.FindChild("Healed")->IsActive()) << "a heal raises the scene event too";
    damageable.Heal(30, Team::Player);
    EXPECT_EQ(damageable.HP(), 10);
    // Listeners get the amount asked for and still read the old points: 30 is told at 7, and then
    // the sum is clamped to 10.
    EXPECT_THAT(heard, ElementsAre("heal 3 at 4", "heal 30 at 7"));

    damageable.DealDamage(10, Team::Enemy);
    // Points rise from 0 to 4, but life does not return with them; ResetHP is what revives.
    damageable.Heal(4, Team::Player);
    EXPECT_EQ(damageable.HP(), 4);
    EXPECT_FALSE(damageable.IsAlive());
}

TEST_F(DamageableTest, TheRegistryListsEachEnabledOneOnceUnderItsSide) {
    EXPECT_THAT(Damageable::GetAllEnemysOfTeam(Team::Player), IsEmpty()) << "no enemy ever registered";
    // The registry's callbacks outlive the test's locals, and hear the scene's end.
    auto heard = std::make_shared<std::vector<std::string>>();
    Damageable::Global().OnCreate.Add(
        [heard](Damageable& d) { heard->push_back("in " + std::string(EnumName(d.CurrentTeam()))); });
    Damageable::Global().OnDestroyed.Add(
        [heard](Damageable& d) { heard->push_back("out " + std::string(EnumName(d.CurrentTeam()))); });

    Damageable& enemy = SpawnDamageable("Enemy", 1);
    Damageable& player = SpawnDamageable("Player", 1);
    Damageable& neutral = SpawnDamageable("Neitral", 1);
    Damageable& second = SpawnDamageable("Enemy", 1);
    EXPECT_THAT(Listed(Damageable::GetAllEnemysOfTeam(Team::Player)), ElementsAre(&enemy, &second));
    EXPECT_THAT(Listed(Damageable::GetAllEnemysOfTeam(Team::Enemy)), ElementsAre(&player));
    // A neutral's enemies are the player list followed by the enemy list, without other neutrals.
    EXPECT_THAT(Listed(Damageable::GetAllEnemysOfTeam(Team::Neitral)), ElementsAre(&player, &enemy, &second));
    EXPECT_THAT(Listed(Damageable::GetAll(Team::Neitral)), ElementsAre(&neutral));

    // Moves it to the end of the new side's list. Neither global event is raised for this, as the
    // record at the end shows.
    enemy.SetCurrentTeam(Team::Player);
    EXPECT_THAT(Listed(Damageable::GetAll(Team::Player)), ElementsAre(&player, &enemy));
    EXPECT_THAT(Listed(Damageable::GetAll(Team::Enemy)), ElementsAre(&second));

    // A disabled one changes lists too, but is not listed twice once enabled again.
    second.SetEnabled(false);
    EXPECT_THAT(Damageable::GetAll(Team::Enemy), IsEmpty());
    second.SetCurrentTeam(Team::Neitral);
    second.SetEnabled(true);
    EXPECT_THAT(Listed(Damageable::GetAll(Team::Neitral)), ElementsAre(&neutral, &second));
    second.SetEnabled(false);
    second.SetCurrentTeam(Team::Player);
    // It was disabled before, so its leaving has been told already and its destruction must not
    // tell it again.
    Destroy(second.Owner());
    Step();
    EXPECT_THAT(Listed(Damageable::GetAll(Team::Player)), ElementsAre(&player, &enemy)) << "nor after it is gone";
    EXPECT_THAT(*heard, ElementsAre("in Enemy", "in Player", "in Neitral", "in Enemy", "out Enemy", "in Neitral",
                                    "out Neitral"));

    // A value that is no side is refused with an exception instead of giving an empty list.
    EXPECT_THROW(Damageable::GetAllEnemysOfTeam(static_cast<Team>(3)), foundation::ArgumentOutOfRangeError);
}

} // namespace
} // namespace fennick::sandbox
