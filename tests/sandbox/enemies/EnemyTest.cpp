/*
 * Follows enemies from life through death to removal, checking the list of the living, the
 * reported death states and the scene object itself. The fixture's short corpse timings set the
 * run lengths, which stop just before and just after each deadline. A full grunt goes through
 * ragdoll, settling and sinking, while bare enemies show the list order, the timed removal and the
 * delayed effect. Objects that are due to vanish are held by handle, because a handle can be
 * tested after its object is gone.
 */
#include "EnemyFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/MeshRenderer.h"
#include "sandbox/enemies/AIConfig.h"

namespace fennick::sandbox {
namespace {

using namespace testing;
using Team = Damageable::Team;
using State = Enemy::DeathState;

class EnemyTest : public EnemyFixture {
protected:
    /// An enemy without a mind, whose body floats.
    Enemy& Plain(std::string_view name, std::string_view components = {}, std::string_view children = {}) {
        // `components` is a bare list without a leading comma, since the comma is put in here only
        // when there is something to add. `children` stands alone in its brackets and may be
        // empty.
        return Spawn(fmt::format(R"({{"name": "{}", "components": [{{"type": "RigidBody", "gravity": false}},
            {{"type": "SphereCollider"}}, {{"type": "Damageable", "_team": "Enemy", "_maxHp": 3}}, {{"type": "Enemy"}}
            {}{}], "children": [{}]}})",
                                 name, components.empty() ? "" : ", ", components, children))
            .Require<Enemy>();
    }
};

TEST_F(EnemyTest, AGruntRunsToThePlayerStrikesAndOnceKilledGoesLimpLiesSinksAndGoes) {
    Arena();
    Damageable& player = Player({4, 0, 0});
    const Handle<SceneObject> grunt = Grunt({-4, 0, 0});
    Enemy& enemy = grunt->Require<Enemy>();
    // The log must be attached before the kill, as it holds just the states reported after it
    // began to listen.
    const auto log = Watch(enemy);
    EXPECT_THAT(Enemy::All(), ElementsAre(Handle<Enemy>(enemy)));

    RunFor(5);
    EXPECT_LT(Apart(grunt->GetTransform().Position(), player.GetTransform().Position()), 1.5f);
    EXPECT_LT(player.HP(), 100) << "it struck";
    EXPECT_TRUE(log->states.empty());

    SceneObject& pelvis = Below(*grunt, "Pelvis");
    SceneObject& head = Below(*grunt, "Pelvis/Spine/Head");
    // The height is taken while the grunt still stands, to measure the later fall against.
    const float standingHead = head.GetTransform().Position().y;
    enemy.Damagable()->DealDamage(99, Team::Player);
    EXPECT_THAT(log->states, ElementsAre(State::Die));
    EXPECT_THAT(Enemy::All(), IsEmpty());
    EXPECT_TRUE(enemy.IsDeadProgress());
    EXPECT_FALSE(grunt->Require<CapsuleCollider>().IsEnabled());
    EXPECT_EQ(grunt->Require<RigidBody>().Frozen(), Freeze::All);
    EXPECT_FALSE(grunt->Require<Animator>().IsEnabled()) << "the ragdoll's wiring stops the moves";
    EXPECT_FALSE(pelvis.Require<RigidBody>().IsKinematic());
    EXPECT_TRUE(head.Require<Collider>().IsEnabled());
    EXPECT_FALSE(grunt->FindChild("Shadow")->IsActive());
    EXPECT_EQ(Below(*grunt, "Pelvis/Spine").Require<MeshRenderer>().GetMaterial(),
              AIConfig::Instance()->DeathMaterial());

    // Hit points are read after the kill, so blows landed during the approach do not matter and
    // any later loss would come from a dead grunt.
    const int struck = player.HP();
    enemy.Damagable()->DealDamage(1, Team::Player);
    // Stays below the corpse time of 1 second, so the body must still be lying there under
    // physics.
    RunFor(0.9);
    EXPECT_THAT(log->states, ElementsAre(State::Die)) << "it dies once";
    EXPECT_EQ(player.HP(), struck) << "the dead do not strike";
    EXPECT_LT(head.GetTransform().Position().y, standingHead - 0.6f) << "it fell";
    EXPECT_FALSE(pelvis.Require<RigidBody>().IsKinematic()) << "it lies for the corpse time";

    // It lies until it has settled, then sinks for half a second and is removed.
    for (int frame = 0; frame < 600 && !pelvis.Require<RigidBody>().IsKinematic(); ++frame) {
        Step();
    }
    ASSERT_TRUE(pelvis.Require<RigidBody>().IsKinematic()) << "it never settled";
    EXPECT_LE(glm::length(pelvis.Require<RigidBody>().Velocity()), 0.2f);
    // Half of the 500 millisecond sinking time: the corpse must be on its way down but not yet at
    // the dispose height of -3.
    RunFor(0.25);
    ASSERT_TRUE(grunt);
    EXPECT_LT(grunt->GetTransform().Position().y, -0.5f);
    EXPECT_GT(grunt->GetTransform().Position().y, -3);
    EXPECT_THAT(log->states, ElementsAre(State::Die));
    // Brings the sinking to 0.55 seconds, past its 0.5. From here `pelvis`, `head` and `enemy`
    // refer to removed objects and must not be used.
    RunFor(0.3);
    EXPECT_THAT(log->states, ElementsAre(State::Die, State::Destroy));
    EXPECT_FALSE(grunt);
}

TEST_F(EnemyTest, TheLivingAreListedInOrderOfEnablingAndAWiredDeathRemovesTheCorpseOnTime) {
    Enemy& first = Plain("First");
    Enemy& second = Plain("Second");
    EXPECT_THAT(Enemy::All(), ElementsAre(Handle<Enemy>(first), Handle<Enemy>(second)));
    first.Owner().SetActive(false);
    EXPECT_THAT(Enemy::All(), ElementsAre(Handle<Enemy>(second)));
    // Enabling again appends to the list, so the first enemy now comes after the second instead of
    // taking back its old place.
    first.Owner().SetActive(true);
    EXPECT_THAT(Enemy::All(), ElementsAre(Handle<Enemy>(second), Handle<Enemy>(first)));

    // Hit points set to nothing make a corpse too, though the damageable itself did not die.
    const auto secondLog = Watch(second);
    second.Damagable()->SetHP(0);
    EXPECT_THAT(secondLog->states, ElementsAre(State::Die));
    EXPECT_THAT(Enemy::All(), ElementsAre(Handle<Enemy>(first)));

    const auto log = Watch(first);
    const Handle<SceneObject> object = first.Owner();
    // The argument asks for removal once the corpse time is over. The second call must neither
    // report another death nor put the removal off: the object is there at 0.95 seconds and gone
    // at 1.05.
    first.Death(true);
    first.Death(true);
    EXPECT_THAT(log->states, ElementsAre(State::Die));
    EXPECT_FALSE(object->Require<Collider>().IsEnabled());
    RunFor(0.95);
    EXPECT_TRUE(object);
    RunFor(0.1);
    EXPECT_THAT(log->states, ElementsAre(State::Die, State::Destroy));
    EXPECT_FALSE(object);
    EXPECT_THAT(secondLog->states, ElementsAre(State::Die)) << "a death without a timer leaves the corpse to others";
}

TEST_F(EnemyTest, AnEffectShowsAMomentAfterDeathAndAnObjectGoesOnTime) {
    Enemy& enemy = Plain("Caster", R"({"type": "SkillVFX", "_enemy": "#Enemy", "_vfx": "Vfx"})",
                         R"({"name": "Vfx"}, {"name": "Spark",
                             "components": [{"type": "DestroyObjectOverTime", "_time": 0.5}]})");
    const Handle<SceneObject> vfx = enemy.Owner().FindChild("Vfx");
    const Handle<SceneObject> spark = enemy.Owner().FindChild("Spark");
    EXPECT_FALSE(vfx->IsActive());
    Step();
    enemy.Death(false);
    // The effect is due 300 milliseconds after death, so it is hidden at 0.25 seconds and shown at
    // 0.35. The spark's own half second runs from its spawning, not from the death, and is over by
    // the last check at 0.55.
    RunFor(0.25);
    EXPECT_FALSE(vfx->IsActive());
    EXPECT_TRUE(spark);
    RunFor(0.1);
    EXPECT_TRUE(vfx->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(spark);
}

} // namespace
} // namespace fennick::sandbox
