/*
 * Runs the commands that kill the player, switch its immortality or kill a damageable found by
 * name, against small scenes spawned from JSON. One registry holds all three command classes. The
 * commands look the player up when a line runs, so a test can run a line, spawn a player and run
 * it again. Output is checked through Run and failures through TakeErrors.
 */
#include "../ConsoleFixture.h"
#include "console/commands/DamageableConsoleCommands.h"
#include "console/commands/GlobalConsoleCommands.h"
#include "console/commands/PlayerConsoleCommands.h"
#include "sandbox/player/SinglePlayer.h"

namespace fennick::console {
namespace {

using namespace testing;
using sandbox::Damageable;

class PlayerCommandsTest : public ConsoleFixture {
protected:
    void SetUp() override {
        ConsoleFixture::SetUp();
        _commands.Declare<GlobalConsoleCommands>();
        _commands.Declare<PlayerConsoleCommands>();
        _commands.Declare<DamageableConsoleCommands>();
    }

    std::vector<std::string> Run(std::string_view line) {
        Printed();
        _commands.Execute(line);
        return Printed();
    }

    // The SinglePlayer refers to the Damageable on the same object, and that reference is what
    // makes the object count as the player. The returned reference is valid while the object
    // lives.
    Damageable& Hero() {
        return Spawn(R"({"name": "Hero", "components": [{"type": "Damageable", "_maxHp": 10},
                                                        {"type": "SinglePlayer", "Damageable": "#Damageable"}]})")
            .Require<Damageable>();
    }

    CommandRegistry _commands;
};

TEST_F(PlayerCommandsTest, WithoutAPlayerEachCommandSaysSoAndChangesNothing) {
    EXPECT_THAT(Run("g.player.kill"), IsEmpty());
    // A read still prints a value when there is no player, so the error has to be checked as well;
    // the write in the next line prints nothing.
    EXPECT_THAT(Run("g.player.immortal"), ElementsAre("false"));
    EXPECT_THAT(Run("g.player.immortal true"), IsEmpty());
    EXPECT_THAT(Run("player.damageable"), ElementsAre("null"));
    // One error per line, in order; the last, in lower case, is from player.damageable.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Player not found", "Player not found", "Player not found", "player not found"));

    // A player whose damageable is gone is none either.
    Spawn(R"({"name": "Ghost", "components": [{"type": "SinglePlayer"}]})");
    Run("g.player.kill");
    EXPECT_THAT(TakeErrors(), ElementsAre("Player not found"));
}

TEST_F(PlayerCommandsTest, KillsThePlayerEvenWhenImmortalAndSwitchesItsImmortality) {
    Damageable& hero = Hero();
    EXPECT_THAT(Run("player.damageable"), ElementsAre("Damageable on Hero"));
    Run("g.player.immortal true");
    EXPECT_TRUE(hero.IsImmortal());
    EXPECT_THAT(Run("g.player.immortal"), ElementsAre("true"));
    // The damage equals _maxHp, so only immortality keeps the hero alive.
    hero.DealDamage(10, Damageable::Team::Enemy);
    EXPECT_TRUE(hero.IsAlive());

    Run("g.player.kill");
    EXPECT_FALSE(hero.IsAlive());
    // The kill goes past the immortality without switching it off.
    EXPECT_TRUE(hero.IsImmortal());
    Run("g.player.immortal false");
    EXPECT_FALSE(hero.IsImmortal());
}

TEST_F(PlayerCommandsTest, KillsADamageableNamedByItsPathOrName) {
    SceneObject& arena = Spawn(R"({"name": "Arena", "children": [
        {"name": "Barrel", "components": [{"type": "Damageable", "_team": "Neitral", "_maxHp": 3}]},
        {"name": "Crates", "children": [
            {"name": "Crate", "components": [{"type": "Damageable", "_team": "Enemy", "_maxHp": 3}]}]}]})");
    Damageable& barrel = arena.FindChild("Barrel")->Require<Damageable>();
    Damageable& crate = arena.FindChild("Crates")->FindChild("Crate")->Require<Damageable>();

    // Three near misses: a path that does not start at the root, an object that has no Damageable
    // itself though its child has one, and a name in the wrong case.
    Run("game.damageable.kill Crates/Crate");
    Run("game.damageable.kill Arena/Crates");
    Run("game.damageable.kill barrel");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(there is no damageable named "Crates/Crate")"),
                                          HasSubstr(R"(there is no damageable named "Arena/Crates")"),
                                          HasSubstr(R"(there is no damageable named "barrel")")));
    EXPECT_TRUE(barrel.IsAlive());
    EXPECT_TRUE(crate.IsAlive());

    // Either a full path from the root or a bare name will do; Barrel is found although it is a
    // child of Arena.
    Run("game.damageable.kill Arena/Crates/Crate");
    Run("game.damageable.kill Barrel");
    EXPECT_FALSE(crate.IsAlive());
    EXPECT_FALSE(barrel.IsAlive());
}

} // namespace
} // namespace fennick::console
