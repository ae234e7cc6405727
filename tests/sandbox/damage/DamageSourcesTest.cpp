/*
 * Puts things that cause damage or react to it into small scenes and checks what they do to points
 * and pushes. Colliders, explosions and the killer bring about the hits themselves, while the
 * effect and blood tests call DealDamage directly. A push travels as a parameter of the hit, and
 * effects on the struck object keep it as a force or a ragdoll direction. Contacts need simulated
 * time, so those scenes are advanced with Step or RunFor, whereas Boom and Kill are checked at
 * once.
 */
#include "../SandboxFixture.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "sandbox/damage/BloadEmitor.h"
#include "sandbox/damage/DamagableKiller.h"
#include "sandbox/damage/DamageCollider.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/damage/Explosion.h"
#include "sandbox/damage/HitReactions.h"
#include "sandbox/damage/RepulsionParameter.h"

namespace fennick::sandbox {
namespace {

using Team = Damageable::Team;
using testing::ElementsAre;
using testing::FloatNear;
using testing::SizeIs;

// Compares by distance, since simulated and decaying floats seldom match to the last digit.
MATCHER_P(IsNear, expected, "") {
    return glm::length(arg - expected) < 1e-4f;
}

class DamageSourcesTest : public SandboxFixture {
protected:
    /// A kinematic body with a damageable of that side, and a box.
    Damageable& Target(std::string_view team, const Vector3& position, int maxHp = 10, std::string_view more = "") {
        // Doubled braces are literal braces to fmt, and single pairs take the arguments. `more`
        // lands in the component list after the damageable, so it must begin with a comma; empty
        // adds nothing.
        return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": [
                {{"type": "RigidBody", "kinematic": true}}, {{"type": "BoxCollider"}},
                {{"type": "Damageable", "_team": "{}", "_maxHp": {}}}{}]}})",
                                 position.x, position.y, position.z, team, maxHp, more))
            .Require<Damageable>();
    }

    // Wraps a push as the extra parameters of a hit; an empty `{}` in its place makes a hit
    // without a push.
    static DamageParameters Push(const Vector3& direction, float power) {
        return {std::make_shared<RepulsionParameter>(direction, power)};
    }
};

TEST_F(DamageSourcesTest, ADamageColliderHurtsAndPushesWhatEntersItsTriggerExceptItsOwnSide) {
    SceneObject& zone = Spawn(R"({"components": [{"type": "SphereCollider", "radius": 1, "trigger": true},
        {"type": "DamageCollider", "_damageCount": 2, "_force": 3}]})");
    const std::string_view reaction = R"(, {"type": "RagdollDirectionDamagableEffect"})";
    Damageable& player = Target("Player", {10, 0, 0}, 10, reaction);
    Damageable& enemy = Target("Enemy", {20, 0, 0});
    Damageable& neutral = Target("Neitral", {30, 0, 0});
    // Steps the bodies while they are still outside the trigger, so that the moves below count as
    // entering it.
    Step(2, 0.02);
    player.GetTransform().SetPosition({0.5f, 0, 0});
    enemy.GetTransform().SetPosition({0, 0, 0.5f});
    neutral.GetTransform().SetPosition({0, 0.5f, 0});
    Step(2, 0.02);
    EXPECT_EQ(player.HP(), 8);
    EXPECT_EQ(enemy.HP(), 10) << "an enemy collider spares enemies";
    EXPECT_EQ(neutral.HP(), 8);
    // The player stands on the x axis as seen from the zone's centre, so the push is the direction
    // (1, 0, 0) times the force 3.
    EXPECT_THAT(player.Owner().Require<RagdollDirectionDamagableEffect>().RagdollPower(), IsNear(Vector3(3, 0, 0)));

    zone.Require<DamageCollider>().SetEnabled(false);
    // Both leave the trigger, so that the player's return is a new entry and its unchanged points
    // are due to the disabled collider.
    for (Damageable* target : {&player, &neutral}) {
        target->GetTransform().SetPosition({40, 0, 0});
    }
    Step(2, 0.02);
    player.GetTransform().SetPosition({0.5f, 0, 0});
    Step(2, 0.02);
    EXPECT_EQ(player.HP(), 8) << "a disabled collider hurts no one";
}

TEST_F(DamageSourcesTest, ADamageColliderHurtsABodyThatFallsOnIt) {
    Spawn(R"({"position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]},
        {"type": "DamageCollider", "_attachedTeam": "Neitral", "_damageCount": 4}]})");
    // Ball and floor are both neutral, and neutral hits land even on their own side.
    SceneObject& ball = Spawn(R"({"position": [0, 2, 0], "components": [{"type": "RigidBody"},
        {"type": "SphereCollider", "radius": 0.5}, {"type": "Damageable", "_team": "Neitral", "_maxHp": 10},
        {"type": "RagdollDirectionDamagableEffect"}]})");
    // Leaves time for the ball to land and lie on the floor. 10 - 4 = 6 then shows one hit for the
    // contact, not one for each step it lasts.
    RunFor(1.5);
    EXPECT_EQ(ball.Require<Damageable>().HP(), 6);
    EXPECT_THAT(ball.Require<Damageable>().RagdollDir(), IsNear(Axis::Up)) << "away from the collider";
}

TEST_F(DamageSourcesTest, AnExplosionHurtsTheDamageablesOfItsFirst32HitsBelowIt) {
    Explosion& explosion = Spawn(R"({"position": [0, 1, 0], "components": [{"type": "BoxCollider"},
        {"type": "Damageable", "_team": "Enemy", "_maxHp": 10},
        {"type": "Explosion", "_radius": 0.3, "_damage": 3}]})")
                               .Require<Explosion>();
    std::vector<Damageable*> stack;
    for (int floor = 0; floor < 40; ++floor) {
        stack.push_back(&Target("Enemy", {0, -2.0f * static_cast<float>(floor), 0}));
    }
    // Level with the top of the stack but two units to the side, well beyond the radius of 0.3.
    Damageable& aside = Target("Enemy", {2, 0, 0});
    explosion.Boom();
    EXPECT_EQ(explosion.Owner().Require<Damageable>().HP(), 10) << "not itself";
    EXPECT_EQ(aside.HP(), 10);
    // Its own collider is the first of the 32 hits.
    for (int floor = 0; floor < 40; ++floor) {
        // Floors 0 to 30 take the 31 places left after the explosion's own collider and drop from
        // 10 to 7. Floor 31, at y = -62, is the first one spared.
        EXPECT_EQ(stack[floor]->HP(), floor < 31 ? 7 : 10) << "floor " << floor;
    }
}

TEST_F(DamageSourcesTest, AnExplosionHurtsOnceForEachColliderOfABody) {
    Explosion& explosion = Spawn(R"({"position": [0, 5, 0], "components": [
        {"type": "Explosion", "_radius": 0.5, "_damage": 3, "AttackTeam": "Enemy"}]})")
                               .Require<Explosion>();
    // The damageable sits on the body and the boxes on its children, so the explosion has to get
    // from a struck box to the body above it.
    Damageable& body = Spawn(R"({"components": [{"type": "RigidBody", "kinematic": true},
            {"type": "Damageable", "_team": "Neitral", "_maxHp": 10}],
        "children": [{"name": "A", "components": [{"type": "BoxCollider"}]},
            {"name": "B", "position": [0, -2, 0], "components": [{"type": "BoxCollider"}]}]})")
                           .Require<Damageable>();
    // Scenery carries its own damageable.
    Damageable& scenery = Spawn(R"({"position": [0, -4, 0], "components": [{"type": "BoxCollider"},
        {"type": "Damageable", "_team": "Enemy", "_maxHp": 10}]})")
                              .Require<Damageable>();
    explosion.Boom();
    // Two boxes of one body are struck, each for 3 points: 10 - 6 = 4.
    EXPECT_EQ(body.HP(), 4);
    EXPECT_EQ(scenery.HP(), 10) << "its own side";
}

TEST_F(DamageSourcesTest, TwoBarrelsBlowEachOtherUpOnce) {
    // Each explodes when it dies, and the first explosion's walk goes on past the second one's.
    const auto barrel = [this](float x) -> Damageable& {
        // Death is wired to the barrel's own explosion, so the second barrel's Boom runs inside
        // the first one's, before that has gone through its hits.
        return Spawn(fmt::format(R"({{"position": [{}, 0, 0], "components": [{{"type": "BoxCollider"}},
                {{"type": "Damageable", "_team": "Neitral", "_maxHp": 1,
                  "_events": {{"OnDead": [{{"target": ".", "operation": "Boom"}}]}}}},
                {{"type": "Explosion", "_radius": 2, "_damage": 1, "AttackTeam": "Neitral"}}]}})",
                                 x))
            .Require<Damageable>();
    };
    Damageable& first = barrel(0);
    Damageable& second = barrel(1.5f);
    Damageable& between = Target("Enemy", {0.75f, 0, 1.2f}, 10);
    // Below the first only, and so after the second barrel among the first's hits.
    Damageable& below = Target("Enemy", {-1.5f, -5, 0}, 10);
    int deaths = 0;
    for (Damageable* each : {&first, &second, &between, &below}) {
        each->OnDeath.Add([&deaths] { ++deaths; });
    }
    first.DealDamage(1, Team::Player);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(second.IsAlive());
    // The second explosion also reaches the first barrel, which is already dying, and that must
    // not count as a third death.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(between.HP(), 8) << "hit by both explosions";
    EXPECT_EQ(below.HP(), 9) << "the first explosion's walk went on with its own hits";
}

TEST_F(DamageSourcesTest, TheKillerSparesOnlyTheImmortalAndTheShielded) {
    // The null entry has to be passed over without ending the walk: the shielded one is listed
    // after it and still loses its point.
    SceneObject& scene = Spawn(R"({"components": [{"type": "DamagableKiller",
            "_damagablesToKill": ["Mortal", null, "Immortal", "Shielded"]}],
        "children": [
            {"name": "Mortal", "components": [{"type": "Damageable", "_team": "Neitral", "_maxHp": 1000}]},
            {"name": "Immortal", "components": [{"type": "Damageable", "_maxHp": 5, "_isImmortal": true}]},
            {"name": "Shielded", "components": [{"type": "DamagableWithShield", "_maxHp": 5, "_duration": 1}]}]})");
    scene.Require<DamagableKiller>().Kill();
    EXPECT_FALSE(scene.FindChild("Mortal")->Require<Damageable>().IsAlive());
    EXPECT_EQ(scene.FindChild("Immortal")->Require<Damageable>().HP(), 5);
    EXPECT_EQ(scene.FindChild("Shielded")->Require<Damageable>().HP(), 4);
}

TEST_F(DamageSourcesTest, ARepulsionEffectDrivesItsBodyWithTheDecayingHorizontalPush) {
    SceneObject& object = Spawn(R"({"position": [0, 10, 0], "components": [{"type": "RigidBody"},
        {"type": "SphereCollider"}, {"type": "RepulsionDamagableEffect"},
        {"type": "Damageable", "_team": "Enemy", "_maxHp": 10}]})");
    Damageable& damageable = object.Require<Damageable>();
    auto& effect = object.Require<RepulsionDamagableEffect>();
    // The pushes add up to x = 3 - 1 = 2 and z = 0 + 2 = 2, with the heights 5 and 9 dropped. The
    // hit without a push changes nothing, and the push of 50 comes from the enemy's own side and
    // is ignored.
    damageable.DealDamage(1, Team::Player, Push({3, 5, 0}, 1));
    damageable.DealDamage(1, Team::Player, {});
    damageable.DealDamage(1, Team::Player, Push({-1, 9, 2}, 1));
    damageable.DealDamage(1, Team::Enemy, Push({50, 0, 0}, 1));
    EXPECT_THAT(effect.CurrentPunchForce(), IsNear(Vector3(2, 0, 2)));

    Step(1, 0.02);
    // A step of 0.02 s keeps 98 percent of the force: 2 becomes 1.96 and then 1.9208, which is
    // also the body's velocity after the second step.
    EXPECT_THAT(effect.CurrentPunchForce(), IsNear(Vector3(1.96f, 0, 1.96f)));
    Step(1, 0.02);
    const Vector3 velocity = object.Require<RigidBody>().Velocity();
    EXPECT_NEAR(velocity.x, 1.9208f, 1e-4f);
    EXPECT_NEAR(velocity.z, 1.9208f, 1e-4f);
    RunFor(1);
    // At ordinary gravity a second of free fall would cost nearly five units of height; restarting
    // the fall at each step keeps the loss below half a unit.
    EXPECT_GT(object.GetTransform().Position().y, 9.5f) << "each step starts it with no fall";
}

TEST_F(DamageSourcesTest, ARagdollEffectKeepsThePushOfTheLastHitThatHadOne) {
    Damageable& damageable = Target("Enemy", {0, 0, 0}, 10, R"(, {"type": "RagdollDirectionDamagableEffect"})");
    auto& effect = damageable.Owner().Require<RagdollDirectionDamagableEffect>();
    damageable.DealDamage(1, Team::Player, Push({0, 1, 0}, 4));
    damageable.DealDamage(1, Team::Player, {});
    EXPECT_THAT(effect.RagdollPower(), IsNear(Vector3(0, 4, 0)));
    // Eight points are left, so 20 kills. The push of this very hit has to replace the older one
    // before the death's ragdoll direction is read.
    damageable.DealDamage(20, Team::Player, Push({1, 0, 0}, 2));
    EXPECT_THAT(effect.RagdollPower(), IsNear(Vector3(2, 0, 0)));
    EXPECT_THAT(damageable.RagdollDir(), IsNear(Vector3(2, 0, 0))) << "what the death's ragdoll is given";
}

TEST_F(DamageSourcesTest, BloodSpillsOnlyForHitsThatCostPoints) {
    WriteAsset("Templates/Sandbox/Damage/TestBlood", R"({"name": "Blood", "rotation": [0, 45, 0]})");
    SceneObject& object = Spawn(R"({"position": [1, 2, 3], "components": [
        {"type": "Damageable", "_team": "Enemy", "_maxHp": 3},
        {"type": "BloadEmitor", "_bloadTemplate": "Templates/Sandbox/Damage/TestBlood"}]})");
    Damageable& damageable = object.Require<Damageable>();
    // This hit and the last of the block cost a point each and spill. The friendly hit, the hit of
    // zero and the hit on an immortal between them cost nothing, so two spills are expected.
    damageable.DealDamage(1, Team::Player);
    damageable.DealDamage(1, Team::Enemy);
    damageable.DealDamage(0, Team::Player);
    damageable.SetIsImmortal(true);
    damageable.DealDamage(1, Team::Player);
    damageable.SetIsImmortal(false);
    damageable.DealDamage(1, Team::Player);
    // Searches the world anew at each call, by the name the template gives, so later blood would
    // be found as well.
    const auto spilled = [] {
        std::vector<Handle<SceneObject>> found;
        World::Get().ForEach(Search::Active, [&](SceneObject& each) {
            if (each.Name() == "Blood") {
                found.emplace_back(each);
            }
        });
        return found;
    };
    ASSERT_THAT(spilled(), SizeIs(2));
    const Transform& first = spilled()[0]->GetTransform();
    EXPECT_THAT(first.Position(), IsNear(Vector3(1, 2, 3)));
    EXPECT_FALSE(spilled()[0]->Parent()) << "in the scene's root";
    // The template is turned by 45 degrees, so an angle of zero shows that its rotation is not
    // carried over to the spilled object.
    EXPECT_NEAR(glm::angle(first.Rotation()), 0, 1e-4) << "with no rotation";

    object.Require<BloadEmitor>().SetEnabled(false);
    // Takes the last point, so the missing third spill is due to the disabled emitter and not to a
    // harmless hit.
    damageable.DealDamage(1, Team::Player);
    EXPECT_THAT(spilled(), SizeIs(2));
}

} // namespace
} // namespace fennick::sandbox
