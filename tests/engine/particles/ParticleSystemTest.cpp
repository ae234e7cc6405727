/*
 * Spawns particle systems from JSON fields, runs game time and checks how many particles there
 * are, where they are and when a system counts as playing. Emission follows the clock and not the
 * frames, and Emit and EmitAt add particles by hand beside it. Play and Stop act on a whole tree
 * of systems, and a system plays on until its last particle has ended. Particles can be read and
 * written between steps, and the next step goes on from what was written.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

class ParticleSystemTest : public EngineTest {
protected:
    // Both texts are set between commas of a JSON object, so neither may be empty; that is why the
    // pose defaults to a name.
    ParticleSystem& Make(std::string_view fields, std::string_view pose = R"("name": "Effect")") {
        return Spawn(fmt::format(R"({{{}, "components": [{{"type": "ParticleSystem", {}}}]}})", pose, fields))
            .Require<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsOnTimeAtAnyFrameRate) {
    // A lifetime of 9 outlasts the 2.5 seconds, so the count is all that was emitted. With bursts
    // on a loop of one second, 3 come at 0, 1 and 2 and 4 come at 0.75 and 1.75, which makes 17.
    const std::pair<const char*, int> cases[] = {
        {R"("rate": 10)", 10},
        {R"("rate": 10, "loop": true, "delay": 0.5)", 20},
        {R"("bursts": [{"count": 3}, {"time": 0.75, "count": 4}])", 7},
        {R"("bursts": [{"count": 3}, {"time": 0.75, "count": 4}], "loop": true)", 17},
        {R"("bursts": [{"count": 1}], "loop": true, "duration": 0.03)", 84},
        {R"("rate": 100, "maxParticles": 5)", 5},
        {R"("rate": 10, "playOnEnable": false)", 0}};
    for (const auto& [fields, count] : cases) {
        for (const int frames : {25, 150}) {
            ParticleSystem& system = Make(fmt::format(R"("lifetime": 9, {})", fields));
            Step(frames, 2.5 / frames);
            EXPECT_THAT(system.Particles(), SizeIs(count)) << fields << " in " << frames << " frames";
        }
    }
}

TEST_F(ParticleSystemTest, PlaysUntilItsLastParticleEndsAndTakesThoseBelowAlong) {
    SceneObject& effect = Spawn(R"({
        "components": [{"type": "ParticleSystem", "playOnEnable": false, "loop": true, "rate": 30}],
        "children": [{"components": [{"type": "ParticleSystem", "playOnEnable": false, "bursts": [{}]}]}]})");
    auto& system = effect.Require<ParticleSystem>();
    auto& child = effect.Child(0).Require<ParticleSystem>();
    system.Play();
    RunFor(0.5);
    // A second Play while the system runs starts nothing again; otherwise the child's burst of 10
    // would come twice.
    system.Play();
    Step();
    EXPECT_THAT(child.Particles(), SizeIs(10));

    system.Stop();
    // Stop ends the emission, not the particles. The last of them live for a second, so the system
    // still plays after 0.8 seconds and is done after 1.1.
    RunFor(0.8);
    EXPECT_TRUE(system.IsPlaying());
    RunFor(0.3);
    EXPECT_FALSE(system.IsPlaying() || child.IsPlaying());

    system.Play();
    Step();
    EXPECT_THAT(child.Particles(), SizeIs(10));
    effect.SetActive(false);
    // An Emit on an inactive object must not set the system playing again.
    system.Emit(1);
    EXPECT_FALSE(system.IsPlaying() || child.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheirSpaceAndLandOnTheWorldsFloor) {
    for (const char* space : {"Local", "World"}) {
        ParticleSystem& system = Make(
            fmt::format(R"("space": "{}", "speed": 1, "lifetime": 9, "acceleration": [0, -2, 0], "floor": 1)", space),
            R"("position": [0, 5, 0], "rotation": [90, 0, 0], "scale": [2, 2, 2])");
        const auto place = [&] { return system.WorldBounds().Center(); };
        system.Emit(1);
        RunFor(1);
        // The pose turns up into forward, so speed 1 at scale 2 leads to z 2 after a second. The
        // acceleration is scaled too but not turned: half of 4 takes y from 5 to 3.
        EXPECT_THAT(place(), IsNear(Vector3(0, 3, 2), 0.05f)) << space;
        RunFor(4);
        // The floor is a height in the world, so a moved and scaled system still lands its
        // particles at y 1.
        EXPECT_NEAR(place().y, 1, 0.01f) << space;

        system.GetTransform().SetPosition({7, 5, 0});
        // Moving the system takes along particles in local space and leaves those in world space
        // at x 0.
        EXPECT_NEAR(place().x, system.Space() == ParticleSpace::Local ? 7 : 0, 1e-3f);
    }
}

TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheirParticles) {
    using Rule = bool (*)(Vector3 place, Vector3 way);
    const std::pair<const char*, Rule> cases[] = {
        {"Cone", [](Vector3 p, Vector3 way) { return p.y == 0 && length(p) <= 2 && Angle(way, Axis::Up) <= 30; }},
        {"Sphere", [](Vector3 p, Vector3 way) { return length(p) <= 2 && Angle(p, way) < 0.1f; }},
        {"Dome", [](Vector3 p, Vector3 way) { return length(p) <= 2 && p.y >= 0 && way.y >= 0; }},
        {"Ring", [](Vector3 p, Vector3 way) { return std::abs(length(p) - 2) + std::abs(Angle(p, way) - 30) < 0.1f; }},
        {"Box", [](Vector3 p, Vector3) { return Bounds::Around({}, {4, 0, 1}).Contains(p); }}};
    for (const auto& [kind, rule] : cases) {
        // Size 0 makes the bounds cover just the places of the particles. The shapes are 4 wide,
        // so 200 particles should spread over more than 3, which a shape that puts them all in one
        // spot would fail.
        ParticleSystem& system = Make(fmt::format(
            R"("speed": 1, "size": 0, "shape": {{"kind": "{}", "radius": 2, "angle": 30, "size": [4, 0, 1]}})", kind));
        system.Emit(200);
        EXPECT_TRUE(std::ranges::all_of(system.Particles(), [&](auto& p) { return rule(p.position, p.velocity); }))
            << kind;
        EXPECT_GT(system.WorldBounds().Size().x, 3) << kind;
    }
}

TEST_F(ParticleSystemTest, WhatIsWrittenToParticlesHoldsAndGameTimeAloneMovesThem) {
    ParticleSystem& system = Make(R"("playOnEnable": false)");
    system.Emit(1);
    system.EmitAt({1, 2, 3})->custom[1] = {5, 6, 7, 8};
    // Particle 0 ends with the next step, so the one from EmitAt is alone afterwards and is found
    // at index 0. It rises from 2 to 2.5 in half a second, and the two seconds at time scale 0 add
    // nothing.
    system.Particles()[0].remainingLifetime = 0;
    system.Particles()[1].velocity = Axis::Up;
    RunFor(0.5);
    Time::Get().SetScale(0);
    RunFor(2);

    ASSERT_THAT(system.Particles(), SizeIs(1));
    EXPECT_THAT(system.Particles()[0].position, IsNear(Vector3(1, 2.5f, 3)));
    EXPECT_EQ(system.Particles()[0].custom[1], Vector4(5, 6, 7, 8));
}

TEST_F(ParticleSystemTest, TheGamesRandomSourceIsLeftAlone) {
    // A copy of the shared source draws the same next number only if the particles took none from
    // the original.
    Random untouched = Random::Get();
    Make(R"("rate": 100, "speed": [1, 2], "shape": {"kind": "Sphere"})");
    RunFor(0.5);
    EXPECT_EQ(Random::Get().NextBits(), untouched.NextBits());
}

TEST_F(ParticleSystemTest, FaultySettingsAreRefused) {
    // In turn: no duration, a range that runs backwards, a burst at the very end of the one-second
    // duration, and colour keys out of order.
    for (const char* fields : {R"("duration": 0)", R"("lifetime": [2, 1])", R"("bursts": [{"time": 1}])",
                               R"("look": {"colorOverLife": [[1, "#ffffff"], [0, "#000000"]]})"}) {
        EXPECT_THROW(Make(fields), DataError) << fields;
    }
}

} // namespace
} // namespace fennick
