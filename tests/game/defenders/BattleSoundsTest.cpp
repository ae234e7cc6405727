/*
 * Checks which sounds the battle's objects ask for, by putting a listening component in place of
 * the real sound system. The fixture registers and spawns that listener, and each test then makes
 * objects or invokes skill events and compares the keys heard. Taking the keys also empties the
 * list, so the tests take them once before a step to drop earlier sounds and again after it to
 * judge that step alone.
 */
#include "DefendersTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "events/channel/EventManager.h"
#include "game/damage/CivilianExplosionEffect.h"
#include "game/damage/DestroyableProp.h"
#include "game/defenders/Squad.h"
#include "game/defenders/SquadAI.h"
#include "game/defenders/UnitsSpawner.h"
#include "game/monster/MonsterAI.h"
#include "game/skills/SniperShot.h"
#include "presentation/sound/SoundPlayer.h"
#include "presentation/sound/SoundSystem.h"
#include "support/SoundEar.h"

namespace fennick::game {
namespace {

using namespace testing;
using events::EventManager;
using events::SkillEnum;

class BattleSoundsTest : public DefendersTest {
protected:
    // The JSON in SetUp names the type "Ear", so it has to be registered before that object is
    // spawned.
    void Install(Engine& engine, TypeRegistry& types) override {
        DefendersTest::Install(engine, types);
        types.Add<Ear>();
    }

    void SetUp() override {
        DefendersTest::SetUp();
        _ear = Spawn(R"({"name": "Ear", "components": [{"type": "Ear"}]})").Require<Ear>();
        // From here on the sound player talks to the listener, so this must come before a test
        // makes anything that sounds.
        presentation::SoundPlayer::Initialize(_ear.As<presentation::ISoundSystem>());
    }

    SceneObject& Make(std::string_view path, const Vector3& at = {}) {
        return Instantiate(Load<Template>(path), {.position = at});
    }

    Handle<Ear> _ear;
};

TEST_F(BattleSoundsTest, ShotsBlastsAndAMinesArmingSoundAsTheirObjectsAppear) {
    // Each template with the sounds it makes on appearing. An empty list is a check too: the
    // missile and the hit effect must stay silent.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"Templates/Defenders/Bullet", {"Shot"}},
        {"Templates/Defenders/Missile", {}},
        {"Templates/Effects/Explosion", {"Blast"}},
        {"Templates/Effects/CarExplosion", {"Blast"}},
        {"Templates/Effects/Hit", {}},
        {"Templates/Defenders/Mine", {"MineArm"}},
    };
    for (const auto& [path, keys] : cases) {
        Make(path, {30, 0, 30});
        Step();
        EXPECT_THAT(_ear->TakeKeys(), ElementsAreArray(keys)) << path;
    }
}

TEST_F(BattleSoundsTest, AMineGoesOffWithABlastAndItsLampGoesOut) {
    SceneObject& mine = Make("Templates/Defenders/Mine");
    Step();
    // Drops the arming sound, which would otherwise show up beside the blast below.
    _ear->TakeKeys();
    ASSERT_TRUE(mine.FindChild("Armed")->IsActiveInHierarchy());
    // Switching on this child is enough to set off the sound and put out the lamp, so no monster
    // has to step on the mine.
    mine.FindChild("Blast")->SetActive(true);
    Step();
    EXPECT_THAT(_ear->TakeKeys(), ElementsAre("Blast"));
    EXPECT_FALSE(mine.FindChild("Armed")->IsActiveInHierarchy()) << "no blinking after the blast";
}

TEST_F(BattleSoundsTest, TheRotorLoopsWhileAnyHelicopterFlies) {
    SceneObject& first = Make("Templates/Defenders/Helicopter", {0, 9, 0});
    SceneObject& second = Make("Templates/Defenders/Helicopter", {5, 9, 0});
    Step();
    // Every helicopter starts a loop, but the stop comes only with the last one. `stops` is read
    // without being emptied, so the single entry at the end also shows that destroying the first
    // added none.
    EXPECT_THAT(_ear->loops, ElementsAre("Rotor", "Rotor"));
    Destroy(first);
    Step();
    EXPECT_THAT(_ear->stops, IsEmpty()) << "the other still flies";
    Destroy(second);
    Step();
    EXPECT_THAT(_ear->stops, ElementsAre("Rotor"));
}

TEST_F(BattleSoundsTest, ACarKnockedAwayThudsAndOneThatBlowsUpBurstsWhereItStandsAndBothFlyUp) {
    Spawn(R"({"name": "Effects", "components": [{"type": "ParticleManager",
        "carExplosionParticle": "Templates/Effects/CarExplosion"}]})");
    SceneObject& knocked = Make("Templates/City/Car", {0, 0, 0});
    SceneObject& burst = Make("Templates/City/CarRed", {20, 0, 0});
    Step();
    // A bare transform is all that Affect takes here, so no real monster is needed. It stands
    // behind the first car and well to the side of the second.
    const Transform& monster = Spawn(R"({"position": [0, 0, -3]})").GetTransform();
    knocked.Require<DestroyableProp>().Affect(monster);
    Step();
    EXPECT_THAT(_ear->TakeKeys(), ElementsAre("CarHit"));
    burst.Require<DestroyableProp>().Affect(monster);
    Step();
    EXPECT_THAT(_ear->TakeKeys(), ElementsAre("Blast"));
    // The effect is looked up by name in the whole world, so its position is checked as well, to
    // tie it to the second car at x = 20 and not the one at the origin.
    const Handle<SceneObject> effect = FindNamed("CarExplosion");
    ASSERT_TRUE(effect);
    EXPECT_LT(glm::distance(effect->GetTransform().Position(), Vector3(20, 0, 0)), 0.01f) << "at the car";

    RunFor(0.1);
    for (const SceneObject* car : {&knocked, &burst}) {
        const Vector3 velocity = car->Require<RigidBody>().Velocity();
        // Height and ground speed are checked apart, so a car that only hops or only slides fails.
        EXPECT_GT(velocity.y, 1) << car->Name();
        EXPECT_GT(glm::length(Vector2(velocity.x, velocity.z)), 1) << car->Name();
    }
}

TEST_F(BattleSoundsTest, ThrownCiviliansScreamOnce) {
    SceneObject& civilians = Make("Templates/City/Civilians");
    Step();
    civilians.Require<CivilianExplosionEffect>().Explode({0, 0, -2});
    // No step comes between the call and this check: the scream has to be asked for inside Explode
    // itself.
    EXPECT_THAT(_ear->TakeKeys(), ElementsAre("Scream"));
}

TEST_F(BattleSoundsTest, EachRifleShotOfASquadAndEachSniperShotSound) {
    WriteCity(Ground, Monster({12, 0, 0}) + R"(, {"name": "UnitsSpawner", "template": "Templates/Game/UnitsSpawner"})");
    SpawnGame();
    UnitsSpawner& spawner = CurrentLevel().Owner().FindChild("UnitsSpawner")->Require<UnitsSpawner>();
    // The spawner has to be initialised before the skill event, or the squad read two lines below
    // may not be there.
    spawner.Init();
    EventManager::Invoke(SkillEnum::SpawnSquad);
    Squad& squad = *spawner.Squads().at(0);
    // Waits for the squad to reach its firing range. The limit of 600 frames keeps a stuck squad
    // from hanging the test; the shot count below then fails instead.
    for (int frame = 0; frame < 600 && squad.GetSquadAI().GetCurrentActionType() != SQUAD_ACTION_TYPE::ATTACK;
         ++frame) {
        Step();
    }
    _ear->TakeKeys();
    RunFor(3);
    const auto keys = _ear->TakeKeys();
    // 3 s at 0.3 s a shot makes 10, give or take one for where the window falls between two shots.
    // The next check shows that nothing but shots was heard.
    EXPECT_NEAR(std::ranges::count(keys, "Shot"), 10, 1) << "a shot every 0.3 s";
    EXPECT_EQ(std::ranges::count(keys, "Shot"), std::ssize(keys));

    // Over a fallen monster the squad holds its fire.
    MonsterAI& monster = CurrentLevel().Owner().FindChild("Monster")->Require<MonsterAI>();
    // The state is set directly and the monster's health is left as it is, so it is the state that
    // makes the squad stop.
    monster.SetCurrentActionType(MONSTER_ACTION_TYPE::DEATH);
    RunFor(1);
    EXPECT_THAT(_ear->TakeKeys(), IsEmpty());

    // The scope is a piece of interface, so it gets a camera and a canvas, and a step to start,
    // before the skill event is invoked.
    Spawn(R"({"name": "Camera", "position": [0, 4, -10], "components": [{"type": "Camera"}]})");
    Spawn(R"({"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"template": "Templates/UI/SniperScope"}]})");
    Step();
    EventManager::Invoke(SkillEnum::SniperShot);
    Step();
    _ear->TakeKeys();
    Tap({20, 20});
    EXPECT_THAT(_ear->TakeKeys(), Contains("SniperShot"));
}

} // namespace
} // namespace fennick::game
