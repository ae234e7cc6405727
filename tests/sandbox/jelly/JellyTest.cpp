/*
 * Checks the soft body at two levels: single vertices against worked numbers, and a whole jelly
 * hit by a falling ball. A vertex keeps its rest position, its present position and a velocity;
 * pressure adds velocity, the spring pulls back towards rest and settling damps the motion. The
 * jelly tests then look for the same behaviour in the rendered mesh, from rest through the wobble
 * and back to calm.
 */
#include "../PlaygroundTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "sandbox/jelly/JellyObject.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class JellyTest : public PlaygroundTest {
protected:
    /// A round jelly of radius 1 resting on the floor at `x`.
    SceneObject& Jelly(float x) {
        // The centre is at height 1 with radius 1, so the jelly touches the floor at 0 and has its
        // top at 2.
        return Spawn(fmt::format(R"({{"name": "Jelly", "position": [{}, 1, 0], "components": [
            {{"type": "MeshRenderer", "mesh": {{"parts": [{{"shape": "Sphere", "size": [2, 2, 2], "segments": 16,
                "smooth": true}}]}}}},
            {{"type": "SphereCollider", "radius": 1}},
            {{"type": "JellyObject", "bounceSpeed": 40, "fallForce": 60, "stiffness": 4}}]}})",
                                 x));
    }

    /// A ball that falls onto the top of the jelly at `x`.
    void DropBall(float x) {
        // The ball's lower edge starts at 2.35, so it falls 0.35 before it meets the jelly.
        Spawn(fmt::format(R"({{"position": [{}, 2.6, 0], "components": [
            {{"type": "RigidBody"}}, {{"type": "SphereCollider", "radius": 0.25}}]}})",
                          x));
    }

    // Gives 0 for a jelly without vertices too, so a test that expects rest should first check
    // that there are some.
    static float LargestDisplacement(const JellyObject& jelly) {
        float largest = 0;
        for (const JellyVertex& vertex : jelly.JellyVertices()) {
            largest = std::max(largest, glm::length(vertex.GetCurrentDisplacement()));
        }
        return largest;
    }
};

TEST_F(JellyTest, AVertexSpringsBackAndDampingCalmsIt) {
    // The vertex calculations take their time from the frame, so one step of 0.02 seconds fixes it
    // for the numbers below.
    Step(1, 0.02);
    struct Case {
        float stiffness;
        Vector3 velocity;
    };
    // The spring gives -0.1 * 10 * 0.02 = -0.02. Settling scales that by 1 - stiffness * 0.02,
    // which leaves it whole at stiffness 0 and stops it at 50.
    for (const Case& expected : {Case{0, {-0.02f, 0, 0}}, Case{50, {0, 0, 0}}}) {
        JellyVertex vertex(0, {}, {0.1f, 0, 0}, {});
        EXPECT_EQ(vertex.currentVelocity, Vector3());
        EXPECT_EQ(vertex.GetCurrentDisplacement(), Vector3(0.1f, 0, 0));
        vertex.UpdateVelocity(10);
        vertex.Settle(expected.stiffness);
        EXPECT_THAT(vertex.currentVelocity, IsNear(expected.velocity, 1e-6f)) << "stiffness " << expected.stiffness;
    }
}

TEST_F(JellyTest, PressurePushesTheNearestVerticesHardestAndAwayFromThePoint) {
    Step(1, 0.02);
    // The transform stands at x = 1, as does the pressure point, so in the jelly's own space the
    // point is the origin and the vertex positions are their offsets from it.
    const Transform& transform = Spawn(R"({"position": [1, 0, 0]})").GetTransform();
    JellyVertex near(0, {0.5f, 0, 0}, {0.5f, 0, 0}, {});
    JellyVertex far(1, {2, 0, 0}, {2, 0, 0}, {});
    JellyVertex at(2, {}, {}, {});
    for (JellyVertex* vertex : {&near, &far, &at}) {
        vertex->ApplyPressureToVertex(transform, {1, 0, 0}, 10);
    }
    // Pressure falls off as 1 / (1 + distance squared): at 0.5 the divisor is 1.25 and the speed
    // 0.16, at 2 they are 5 and 0.04.
    EXPECT_THAT(near.currentVelocity, IsNear(Vector3(10 / 1.25f * 0.02f, 0, 0)));
    EXPECT_THAT(far.currentVelocity, IsNear(Vector3(10 / 5.0f * 0.02f, 0, 0)));
    EXPECT_EQ(at.currentVelocity, Vector3()) << "a vertex at the point has no way to go";
}

TEST_F(JellyTest, AHitMakesTheMeshWobbleAndItSettlesBackToRest) {
    Floor();
    SceneObject& object = Jelly(0);
    const JellyObject& jelly = object.Require<JellyObject>();
    MeshRenderer& renderer = object.Require<MeshRenderer>();
    // Taken before the first step, after which the renderer has a mesh of its own. The vertices
    // below are copied, so they remain a true record even if the shared mesh were changed.
    const Asset<Mesh> shared = renderer.GetMesh();
    const std::vector<Vector3> rest = shared->Vertices();
    Step();
    ASSERT_THAT(jelly.JellyVertices(), SizeIs(rest.size()));
    ASSERT_GT(rest.size(), 100U);
    EXPECT_NE(renderer.GetMesh(), shared) << "it bends a mesh of its own";
    EXPECT_EQ(LargestDisplacement(jelly), 0);

    DropBall(0);
    RunFor(0.4);
    const float wobble = LargestDisplacement(jelly);
    EXPECT_GT(wobble, 0.05f);
    EXPECT_NE(renderer.GetMesh()->Vertices(), rest);
    EXPECT_EQ(shared->Vertices(), rest) << "the shared mesh stays as it was";
    // The top is picked by rest position, because the present positions are already bent.
    const JellyVertex& top = *std::ranges::max_element(
        jelly.JellyVertices(), {}, [](const JellyVertex& vertex) { return vertex.initialVertexPosition.y; });
    EXPECT_LT(top.GetCurrentDisplacement().y, 0) << "the top was pressed in first";

    RunFor(4);
    EXPECT_LT(LargestDisplacement(jelly), wobble / 10) << "and it calms down";
}

TEST_F(JellyTest, AContactFarFromTheOriginPressesFurtherOut) {
    Floor();
    // The jelly spans x = 19 to 21, and 10% further out than 20 is 22, one unit beyond its edge.
    const JellyObject& jelly = Jelly(20).Require<JellyObject>();
    Step();
    DropBall(20);
    RunFor(0.4);
    // The ball lands on top at x = 20, but the pressure comes from 10% further out: from beyond the jelly's far
    // side, so the whole jelly is pushed back towards the origin.
    Vector3 mean{};
    for (const JellyVertex& vertex : jelly.JellyVertices()) {
        // Velocity and displacement are added because a swinging vertex may have little of one at
        // the moment it has much of the other. The sum is not divided, as only its sign and the
        // ratio of its parts are compared.
        mean += vertex.currentVelocity + vertex.GetCurrentDisplacement();
    }
    EXPECT_LT(mean.x, 0);
    EXPECT_GT(std::abs(mean.x), std::abs(mean.y));
}

} // namespace
} // namespace fennick::sandbox
