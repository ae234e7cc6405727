/*
 * Drives the visual-effect components from the outside: each test spawns objects from JSON, moves
 * time on with Step or RunFor, then reads back transforms, particles, material colours or
 * activity. The fixture adds the asset folder and registers three modules' types before anything
 * is spawned, because the JSON names components by type and some refer to assets. Particle tests
 * share one burst description, started by the component under test or by the test itself. The
 * waits are picked to fall on either side of a duration, so changing a component's timing means
 * changing them too.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "presentation/effects/AutoDisabler.h"
#include "presentation/effects/CloudHandler.h"
#include "presentation/effects/Fadeable.h"
#include "presentation/effects/FakeShadow.h"
#include "presentation/effects/ParticleManager.h"
#include "presentation/effects/ParticleWithCooldown.h"
#include "presentation/effects/RubberEffect.h"
#include "presentation/effects/TargetParticles.h"
#include "presentation/effects/TweenAnimationChain.h"
#include "support/EngineTest.h"

namespace fennick::presentation {
namespace {

using namespace testing;

/// A burst of `count` particles that live `lifetime` seconds and stand still where they are born.
std::string Burst(int count, float lifetime = 10) {
    // Doubled braces are literal braces to fmt. The placeholders are filled in the order they
    // stand in the text, so `lifetime` goes in before `count`, the reverse of the parameter order.
    // With no speed and no radius, any movement a test sees comes from the component it examines.
    return fmt::format(R"({{"type": "ParticleSystem", "playOnEnable": false, "duration": 0.1, "lifetime": {},
                           "speed": 0, "space": "World", "maxParticles": 2000, "shape": {{"kind": "Sphere", "radius": 0}},
                           "bursts": [{{"time": 0, "count": {}}}]}})",
                       lifetime, count);
}

class EffectComponentsTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    void Install(Engine&, TypeRegistry& types) override {
        foundation::RegisterTypes(types);
        persistence::RegisterTypes(types);
        RegisterTypes(types);
    }
};

TEST_F(EffectComponentsTest, TheParticleManagerSpawnsEffectsByKindAndClearsThemAway) {
    WriteAsset("Effects/Blood", fmt::format(R"({{"name": "Blood", "components": [{}]}})", Burst(3)));
    auto& manager = Spawn(R"({"components": [{"type": "ParticleManager", "bloodParticle": "Effects/Blood",
                                              "_keepAlive": false}]})")
                        .Require<ParticleManager>();
    manager.SpawnEffect(ParticleManager::Effect::Blood, {1, 2, 3});
    // The manager was given an asset for blood alone. A kind without an asset, and a value cast
    // from a plain 9, must both pass without adding a child, which leaves the blood effect as
    // child 0.
    manager.SpawnEffect(ParticleManager::Effect::Hit, {1, 2, 3});
    manager.SpawnEffect(static_cast<ParticleManager::Effect>(9), {1, 2, 3});
    ASSERT_EQ(manager.Owner().ChildCount(), 1);
    const SceneObject& blood = manager.Owner().Child(0);
    EXPECT_EQ(blood.Name(), "Blood");
    EXPECT_THAT(blood.GetTransform().Position(), IsNear(Vector3(1, 2, 3)));
    // The effect is still there at 4.9 s and gone at 5.1 s, although its particles live 10 s, so
    // the removal does not wait for the last particle to die.
    RunFor(4.9);
    EXPECT_EQ(manager.Owner().ChildCount(), 1);
    RunFor(0.2);
    EXPECT_EQ(manager.Owner().ChildCount(), 0);

    manager.SpawnEffect(ParticleManager::Effect::Blood, {1, 2, 3});
    manager.SpawnEffect(ParticleManager::Effect::Blood, {4, 5, 6});
    manager.ClearEffects();
    // The children are counted after a frame has passed, not straight after the call. The manager
    // must outlive the clearing, since the effects are its children and not the other way round.
    Step();
    EXPECT_EQ(manager.Owner().ChildCount(), 0);
    EXPECT_TRUE(manager.IsLive());
}

TEST_F(EffectComponentsTest, AnEffectWithACooldownPlaysOnceWithinIt) {
    auto& owner =
        Spawn(fmt::format(R"({{"components": [{}, {{"type": "ParticleWithCooldown", "_effect": "#ParticleSystem",
                                         "_minCooldown": 0.5, "_maxCooldown": 1, "_isRandom": true}}]}})",
                          Burst(2)));
    auto& effect = owner.Require<ParticleSystem>();
    auto& cooldown = owner.Require<ParticleWithCooldown>();
    cooldown.Play();
    RunFor(0.3);
    // 0.3 s is below the shortest cooldown of 0.5 s, so this call falls within it whatever length
    // was drawn. A second burst would make 4 particles, as the first 2 live 10 s and would still
    // be counted.
    cooldown.Play();
    RunFor(0.1);
    EXPECT_EQ(effect.Particles().size(), 2u);
    EXPECT_TRUE(cooldown.InCooldown());
    owner.SetActive(false);
    // 0.4 s have passed already, and 0.7 s more makes 1.1 s, beyond the longest cooldown of 1 s. A
    // cooldown that stood still with the inactive object would have at least 0.1 s left here.
    RunFor(0.7);
    owner.SetActive(true);
    EXPECT_FALSE(cooldown.InCooldown()) << "the rest went on while the object was off";
    cooldown.Play();
    // No frame passes between the play and the reset, so the reset itself must end the cooldown.
    cooldown.ResetCooldown();
    EXPECT_FALSE(cooldown.InCooldown());
}

TEST_F(EffectComponentsTest, WhatStandsBeforeTheTargetFadesAndComesBack) {
    const auto wall = [](std::string_view name, float z) {
        return fmt::format(R"({{"name": "{}", "position": [0, 0, {}], "components": [
            {{"type": "MeshRenderer", "mesh": "Models/Primitives/Box"}}, {{"type": "FadeableRenderer"}}]}})",
                           name, z);
    };
    // The camera stands at the origin and the target at z 10, with walls at 5, 10 and 15. Just the
    // one at 5 is between them; the one level with the target must not count as standing before
    // it.
    SceneObject& level = Spawn(fmt::format(R"({{"components": [{{"type": "LevelFadeableProvider"}},
            {{"type": "FadeableController", "_camera": "Eye#Camera"}}],
        "children": [{{"name": "Eye", "components": [{{"type": "Camera"}}]}}, {{"name": "Target", "position": [0, 0, 10]}},
                     {}, {}, {}]}})",
                                           wall("Near", 5), wall("Level", 10), wall("Far", 15)));
    auto& controller = level.Require<FadeableController>();
    const auto alpha = [&](std::string_view name) {
        return level.FindChild(name)->Require<MeshRenderer>().OwnMaterial().color.a;
    };
    const auto isHided = [&](std::string_view name) {
        return level.FindChild(name)->Require<FadeableRenderer>().IsHided();
    };
    controller.Enable(level.FindChild("Target")->GetTransform());
    // Long enough for the fade to finish, so the alpha read below is its end value of 0.2 and not
    // a point on the way.
    RunFor(1.1);
    EXPECT_THAT((std::vector{isHided("Near"), isHided("Level"), isHided("Far")}), ElementsAre(true, false, false));
    EXPECT_FLOAT_EQ(alpha("Near"), 0.2f);

    // The target now stands at z 3, nearer to the camera than the wall at 5. The controller was
    // handed the transform, not a position, so it must notice the move without a new Enable.
    level.FindChild("Target")->GetTransform().SetPosition({0, 0, 3});
    RunFor(1.1);
    EXPECT_FLOAT_EQ(alpha("Near"), 1);
    EXPECT_FALSE(isHided("Near"));

    controller.HideAll();
    // Disabling directly after HideAll must bring back every wall, including the two that never
    // stood in the way.
    controller.Disable();
    RunFor(1.1);
    EXPECT_THAT((std::vector{alpha("Near"), alpha("Level"), alpha("Far")}), Each(1.0f));
}

TEST_F(EffectComponentsTest, AFakeShadowKeepsToTheGroundAndShrinksWithHeight) {
    // The shipped curve is 1 on the ground and 0.6 at 4 above it.
    SceneObject& body = Spawn(R"({"position": [2, 0.1, 3], "rotation": [10, 40, 20], "children": [
        {"name": "Shadow", "scale": [2, 2, 2], "rotation": [5, 30, 15], "components": [{"type": "FakeShadow", "RotationAxis": "Y"}]},
        {"name": "Flat", "components": [{"type": "FakeShadow"}]}]})");
    Step();
    const Transform& shadow = body.FindChild("Shadow")->GetTransform();
    // The body is at height 0.1 and the shadow rides 0.1 above it, hence 0.2. Its authored scale
    // of 2 is kept here, where the curve is at its full value.
    EXPECT_THAT(shadow.Position(), IsNear(Vector3(2, 0.2f, 3)));
    EXPECT_THAT(shadow.LocalScale(), IsNear(Vector3(2)));
    // Of the authored local angles 5, 30 and 15, the axis setting keeps the 30 about Y and levels
    // the others.
    EXPECT_THAT(ToEuler(shadow.LocalRotation()), IsNear(Vector3(0, 30, 0), 1e-3f));
    // The shadow without an axis must end unrotated in the world, despite its tilted parent. The
    // absolute value is needed because a quaternion and its negative are the same rotation, so the
    // dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(body.FindChild("Flat")->GetTransform().Rotation(), Quaternion(1, 0, 0, 0))), 1,
                1e-5f);

    body.GetTransform().SetPosition({2, 4.1f, 3});
    Step();
    // The factor applies to the authored scale: 2 * 0.6 = 1.2. Applying it to the scale of the
    // previous frame would shrink the shadow further with each step.
    EXPECT_THAT(shadow.LocalScale(), IsNear(Vector3(1.2f)));
    EXPECT_THAT(shadow.Position(), IsNear(Vector3(2, 4.2f, 3)));
}

TEST_F(EffectComponentsTest, AFakeShadowWithoutACurveKeepsItsSize) {
    WriteAsset("Configs/FakeShadowConfig", R"({"type": "FakeShadowConfig", "_yOffset": 0.1, "_scaleByDistance": []})");
    // The restart follows the write so that the component works with this config and not the one
    // already loaded.
    Restart();
    SceneObject& body = Spawn(R"({"position": [0, 3, 0], "children": [
        {"name": "Shadow", "scale": [2, 2, 2], "components": [{"type": "FakeShadow"}]}]})");
    Step();
    const Transform& shadow = body.FindChild("Shadow")->GetTransform();
    // The offset holds without a curve: 3 + 0.1 = 3.1. The scale of 2 must stay as it is at this
    // height, not drop to 0 for want of curve points.
    EXPECT_THAT(shadow.Position(), IsNear(Vector3(0, 3.1f, 0)));
    EXPECT_THAT(shadow.LocalScale(), IsNear(Vector3(2)));
}

TEST_F(EffectComponentsTest, AJigglingBoneLagsBehindWithinItsLimits) {
    SceneObject& bone = Spawn(R"({"position": [0, 0, 5], "components": [{"type": "RubberEffect"}]})");
    Step();
    EXPECT_THAT(bone.GetTransform().Position(), IsNear(Vector3(0, 0, 5))) << "no jump at the start";

    // What an animation would do each frame: put the bone somewhere else.
    std::vector<float> lags;
    for (int frame = 0; frame < 5; ++frame) {
        // The pose is written anew each frame because the component moves the bone afterwards.
        // Without this, its own output would be its next input and the lag could not be told from
        // the target.
        bone.GetTransform().SetPosition({1, 0, 5});
        bone.GetTransform().SetRotation(FromEuler({0, 90, 0}));
        Step();
        // The lag is the distance still missing to x 1. In the first frame the bone is put a whole
        // unit away, so it is the limit of 0.05 that must pull it to at least 0.95; the rotation
        // limit is 5 degrees. Both bounds carry a little slack for rounding.
        lags.push_back(1 - bone.GetTransform().Position().x);
        EXPECT_LE(Angle(bone.GetTransform().Rotation(), FromEuler({0, 90, 0})), 5.01f);
    }
    EXPECT_THAT(lags, Each(AllOf(Gt(0), Le(0.0501f))));
}

TEST_F(EffectComponentsTest, ParticlesHomeInOnTheTargetAThousandAtMost) {
    SceneObject& owner =
        Spawn(fmt::format(R"({{"components": [{}, {{"type": "TargetParticles", "_effect": "#ParticleSystem"}}],
                                                "children": [{{"name": "Target", "position": [9, 0, 0]}}]}})",
                          Burst(1200, 1)));
    auto& homing = owner.Require<TargetParticles>();
    homing.SetTarget(owner.FindChild("Target")->GetTransform());
    auto& effect = owner.Require<ParticleSystem>();
    effect.Play();
    // The body runs while the first particle is at most 0.1 s old and must not have moved. The
    // loop ends on the first frame past the delay, which is the first one with any homing in it.
    for (Step(); effect.Particles()[0].Age() <= 0.1f; Step()) {
        EXPECT_NEAR(effect.Particles()[0].position.x, 0, 1e-4f) << "not before the delay";
    }

    // Each frame takes the same share of what is left of the way as of what is left of the life.
    const float share = effect.Particles()[0].remainingLifetime / 0.9f;
    EXPECT_NEAR(effect.Particles()[0].position.x, 9 * (1 - share), 1e-3f);
    RunFor(0.5);
    const std::span<Particle> particles = effect.Particles();
    ASSERT_EQ(particles.size(), 1200u);
    EXPECT_EQ(homing.Count(), 1000);
    // The shares compound from frame to frame, so the particle is past 8.5 of 9 with about 0.4 s
    // still to live; a steady pace would have it near 5. Index 999 is the last one steered, and
    // index 1000 stays at its birthplace.
    EXPECT_GT(particles[999].position.x, 8.5f);
    EXPECT_NEAR(particles[1000].position.x, 0, 1e-4f);
}

TEST_F(EffectComponentsTest, ACloudShowsItsEmotionAndGoes) {
    SceneObject& cloud =
        Spawn(fmt::format(R"({{"components": [{}, {{"type": "CloudHandler", "mainParticle": "#ParticleSystem",
            "emotions": [{{"emoPart": "Cry#ParticleSystem", "emoType": "Cry"}}, {{"emoPart": "Joy#ParticleSystem", "emoType": "Happy"}}]}}],
        "children": [{{"name": "Cry", "active": false, "components": [{}]}}, {{"name": "Joy", "active": false, "components": [{}]}}]}})",
                          Burst(1), Burst(1), Burst(1)));
    auto& handler = cloud.Require<CloudHandler>();
    // No entry is given for this emotion, so the call must throw and name it. It comes first to
    // show that a failed call leaves the handler fit for a proper one.
    EXPECT_THAT([&] { handler.Initialize(EmoType::Scared); }, ThrowsWith<ArgumentError>("Scared"));
    // The emotion is looked up by `emoType`, so Happy wakes the child named Joy and leaves Cry
    // asleep.
    handler.Initialize(EmoType::Happy);
    EXPECT_TRUE(cloud.Require<ParticleSystem>().IsPlaying());
    EXPECT_TRUE(cloud.FindChild("Joy")->IsActive());
    EXPECT_TRUE(cloud.FindChild("Joy")->Require<ParticleSystem>().IsPlaying());
    EXPECT_FALSE(cloud.FindChild("Cry")->IsActive());
    // The cloud goes after about 5 s, while its 10 s particles are still alive.
    RunFor(5.05);
    EXPECT_THAT(World::Get().FindAll<CloudHandler>(), IsEmpty());
}

TEST_F(EffectComponentsTest, AnAutoDisablerHidesItselfAfterItsTime) {
    // Starts inactive, so Show itself has to switch the object on.
    auto& disabler = Spawn(R"({"active": false, "components": [{"type": "AutoDisabler"}]})").Require<AutoDisabler>();
    disabler.Show({1, 2, 3});
    EXPECT_TRUE(disabler.Owner().IsActive());
    EXPECT_THAT(disabler.GetTransform().Position(), IsNear(Vector3(1, 2, 3)));
    RunFor(0.6);
    // Shown at 0 s and again at 0.6 s, the object is still on at 1.2 s and off at 1.7 s. The hide
    // thus comes between 0.6 and 1.1 s after a show, and one left over from the first show would
    // have struck before the check at 1.2 s.
    disabler.Show({0, 0, 0});
    RunFor(0.6);
    EXPECT_TRUE(disabler.Owner().IsActive()) << "the first hide was put off";
    RunFor(0.5);
    EXPECT_FALSE(disabler.Owner().IsActive());

    disabler.Show({0, 0, 0});
    // Hiding by hand works within the call, without waiting for the timer or a frame.
    disabler.Hide();
    EXPECT_FALSE(disabler.Owner().IsActive());
}

TEST_F(EffectComponentsTest, AChainPlaysItsTweensOneAfterAnother) {
    SceneObject& owner =
        Spawn(R"({"components": [{"type": "TweenAnimationChain", "Animations": ["A#TweenPlayer", "B#TweenPlayer"]}],
        "children": [{"name": "A", "components": [{"type": "TweenPlayer", "motion": "MoveBy", "amount": [1, 0, 0], "duration": 0.5}]},
                     {"name": "B", "components": [{"type": "TweenPlayer", "motion": "MoveBy", "amount": [0, 1, 0], "duration": 0.5}]}]})");
    owner.Require<TweenAnimationChain>().PlayAll();
    // Each tween takes 0.5 s. The three looks, at 0.3, 0.8 and 1.3 s, fall within A's turn, within
    // B's turn and after both.
    RunFor(0.3);
    EXPECT_TRUE(owner.FindChild("A")->Require<TweenPlayer>().IsPlaying());
    EXPECT_FALSE(owner.FindChild("B")->Require<TweenPlayer>().IsPlaying());
    RunFor(0.5);
    EXPECT_TRUE(owner.FindChild("B")->Require<TweenPlayer>().IsPlaying());
    RunFor(0.5);
    EXPECT_THAT(owner.FindChild("B")->GetTransform().LocalPosition(), IsNear(Vector3(0, 1, 0)));

    auto& empty = Spawn(R"({"components": [{"type": "TweenAnimationChain"}]})").Require<TweenAnimationChain>();
    // A chain with no animations must simply return.
    empty.PlayAll();
}

} // namespace
} // namespace fennick::presentation
