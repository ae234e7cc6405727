/*
 * Checks who an exploding trap hurts and what sets it off, using bare monsters that carry a body,
 * a collider, health and an AI but no model. One test calls the spawner directly, the other moves
 * bodies into the trap and lets physics find them.
 */
#include "../CityTest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/city/Trap.h"
#include "game/damage/Health.h"
#include "game/damage/HealthExplosiveSpawner.h"

namespace fennick::game {
namespace {

using namespace testing;

class MonsterDamageTest : public CityTest {
protected:
    /// A monster's body, standing still.
    Health& Monster(float x) {
        return Spawn(fmt::format(R"({{"position": [{}, 0, 0], "components": [
            {{"type": "RigidBody", "kinematic": true}}, {{"type": "SphereCollider", "radius": 1}},
            {{"type": "Health", "maxHealth": 100, "currentHealth": 100}}, {{"type": "NavAgent"}},
            {{"type": "MonsterAI", "health": "#Health", "agent": "#NavAgent"}}]}})",
                                 x))
            .Require<Health>();
    }
};

TEST_F(MonsterDamageTest, AnExplosionHurtsOnlyTheFirstMonsterItFindsAndOnlyOnce) {
    // The two stand on opposite sides and the test doesn't depend on which is found first. It adds
    // both healths: 100 + 100 - 20 = 180, where a second victim or a second blast would leave 160.
    Health& nearer = Monster(1.5f);
    Health& farther = Monster(-3);
    SceneObject& tanks = Instantiate(Assets::Get().Load<Template>("Templates/City/FuelTanks"));
    auto& spawner = tanks.Require<HealthExplosiveSpawner>();
    spawner.SpawnExplosion();
    spawner.SpawnExplosion();
    EXPECT_EQ(nearer.GetCurrentValue() + farther.GetCurrentValue(), 180) << "one monster takes 20, once";
    EXPECT_TRUE(spawner.IsExploded());
    EXPECT_TRUE(tanks.FindChild("Blast")->IsActive());
    EXPECT_FALSE(tanks.FindChild("Model")->IsActive());
    EXPECT_THAT(TakeMessages(), Contains("SpawnExplosion damage : 20"));
}

TEST_F(MonsterDamageTest, ATrapBlowsUpWhenTheMonsterWalksIntoIt) {
    SceneObject& tanks = Instantiate(Assets::Get().Load<Template>("Templates/City/FuelTanks"));
    // A handle rather than the reference, because the object is destroyed during the test and only
    // the handle can be asked about it afterwards.
    const Handle<SceneObject> gone = &tanks;
    Step();
    // Same body and collider as a monster but no MonsterAI, so that a trap reacting to just any
    // collider would fail here.
    SceneObject& passer = Spawn(R"({"position": [0, 0, 8], "components": [
        {"type": "RigidBody", "kinematic": true}, {"type": "SphereCollider", "radius": 1}]})");
    passer.GetTransform().SetPosition({0, 1, 0});
    RunFor(0.1);
    EXPECT_FALSE(tanks.Require<HealthExplosiveSpawner>().IsExploded()) << "only the monster sets it off";

    Health& monster = Monster(12);
    Step();
    monster.Owner().GetTransform().SetPosition({1, 1, 0});
    RunFor(0.1);
    EXPECT_EQ(monster.GetCurrentValue(), 80);
    // The trap removes itself within this time, so `tanks` must not be used from here on.
    RunFor(2.5);
    EXPECT_FALSE(gone);
}

} // namespace
} // namespace fennick::game
