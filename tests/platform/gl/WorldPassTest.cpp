/*
 * Renders meshes, sky, fog, shadows, lines and particles with the GL display and checks the colour
 * at points given in world space. Place spawns a primitive, and ColorAt steps a frame before it
 * projects the point through the main camera and reads that pixel. Each call thus shows changes
 * made since the last one, but also moves time on by a frame. The tests alter the shared
 * Environment and the main camera directly. Expected colours are mostly worked out by hand from
 * tint, blending, light or fog.
 */
#include "engine/camera/Camera.h"
#include "engine/data/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "platform/gl/GlDisplay.h"
#include "platform/window/Window.h"
#include "support/EngineTest.h"

#include <GLES3/gl3.h>

namespace fennick::platform {
namespace {

using namespace testing;

/// A black sky, and an orthographic camera at z = -10 that sees from -5 to 5 each way.
class WorldPassTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "assets");
        options.devices.display = std::make_shared<GlDisplay>();
        // Without lighting a pixel shows the plain tint, so tests that aren't about light can
        // expect exact colours.
        WriteAsset("Unlit", R"({"type": "Material", "lit": false})");
    }

    void SetUp() override {
        EngineTest::SetUp();
        _window.PollEvents();
        // The 10 units in view fill 200 pixels, so a unit is 20 pixels. With the sky black in its
        // three colours, whatever shows was put there by the test.
        Spawn(R"({"position": [0, 0, -10], "components": [{"type": "Camera", "projection": "Orthographic"},
            {"type": "SceneEnvironment", "sky": {"zenith": "#000000", "horizon": "#000000", "ground": "#000000"}}]})");
    }

    // The material is pasted in as JSON, which is why the default carries its own quotes and an
    // inline object works as well. An empty text gives an empty material list, which the tests use
    // for surfaces that take light.
    MeshRenderer& Place(std::string_view shape, const Vector3& position, const Vector3& size,
                        const Color& tint = Color::White(), std::string_view material = R"("Unlit")") {
        SceneObject& object = Spawn(fmt::format(
            R"({{"components": [{{"type": "MeshRenderer", "mesh": "Models/Primitives/{}", "materials": [{}]}}]}})",
            shape, material));
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(size);
        object.Require<MeshRenderer>().SetTint(tint);
        return object.Require<MeshRenderer>();
    }

    /// Draws a frame, and reads the pixel that shows the point.
    Vector3 ColorAt(const Vector3& point) {
        Step();
        // Projected after the step and with the camera as it is now, so a test may move the camera
        // between two calls.
        const Vector2Int place = Camera::Main()->WorldToScreen(point);
        glm::u8vec4 pixel;
        glReadPixels(place.x, place.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        // Catches GL errors from drawing the frame as well as from the read.
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
        return Vector3(pixel) / 255.0f;
    }

    static auto Is(float r, float g, float b) { return IsNear(Vector3(r, g, b), 0.03f); }

    Window _window{{.size = {200, 200}, .isOffscreen = true}};
};

TEST_F(WorldPassTest, SurfacesHideAndBlendWithWhatIsBehindThem) {
    // The camera looks along +z, so the smaller z is nearer. Over the red backdrop, half blue
    // gives (0.5, 0, 0.5), and half green over that gives (0.25, 0.5, 0.25). The nearer quad is
    // placed first, so drawing in order of creation would give a different colour.
    Place("Quad", {-3, 0, -2}, Vector3(1), {0, 1, 0, 0.5f}, R"({"lit": false, "blending": "Translucent"})");
    Place("Quad", {-3, 0, -1}, Vector3(2), {0, 0, 1, 0.5f}, R"({"lit": false, "blending": "Translucent"})");
    // Additive blending keeps the red and adds 0.5 green. The next quad lies at z = 1, behind the
    // backdrop, and must stay hidden although it blends.
    Place("Quad", {0, 0, -1}, Vector3(1), {0, 1, 0, 0.5f}, R"({"lit": false, "blending": "Additive"})");
    Place("Quad", {0, 3, 1}, Vector3(1), {0, 1, 0, 1}, R"({"lit": false, "blending": "Additive"})");
    Place("Box", {3, 0, -1}, {-1, 1, 1}, {0, 0, 1});
    // A scale of -1 along z turns the quad's face away from the camera, so the backdrop shows. A
    // scale of -1 along x merely mirrors it, and it must not be culled for that.
    Place("Quad", {3, 3, -1}, {1, 1, -1}, {0, 0, 1});
    Place("Quad", {3, -3, -1}, {-1, 1, 1}, {0, 0, 1});
    Place("Quad", {}, Vector3(8), {1, 0, 0});

    EXPECT_THAT(ColorAt({-3, 0, 0}), Is(0.25f, 0.5f, 0.25f));
    EXPECT_THAT(ColorAt({0, 0, 0}), Is(1, 0.5f, 0));
    EXPECT_THAT(ColorAt({0, 3, 0}), Is(1, 0, 0));
    EXPECT_THAT(ColorAt({3, 0, 0}), Is(0, 0, 1));
    EXPECT_THAT(ColorAt({3, 3, 0}), Is(1, 0, 0)) << "the back of a face";
    EXPECT_THAT(ColorAt({3, -3, 0}), Is(0, 0, 1)) << "a mirrored face";
}

TEST_F(WorldPassTest, AFadedSolidShowsOnlyItsNearestFacesAndFadesAlone) {
    // A red box sits inside a white one twice its size. If inner or rear faces were blended in as
    // well, the colour would no longer be an even 0.4 grey.
    WriteAsset("Nested", R"({"type": "Mesh", "parts": [{"color": "#ff0000"}, {"size": [2, 2, 2]}]})");
    MeshRenderer& faded = Place("Box", {}, Vector3(1));
    faded.SetMesh(Assets::Get().Load<Mesh>("Nested"));
    // Both boxes start from the "Unlit" asset. OwnMaterial keeps the change to this renderer, so
    // the second box stays opaque.
    faded.OwnMaterial().color.a = 0.4f;
    Place("Box", {3, 0, 0}, Vector3(1));

    EXPECT_THAT(ColorAt({}), Is(0.4f, 0.4f, 0.4f));
    EXPECT_THAT(ColorAt({3, 0, 0}), Is(1, 1, 1));
}

TEST_F(WorldPassTest, InstancesAreLitAsMergedMeshesAre) {
    // The uneven scale together with a rotation exposes normals that are transformed like
    // positions, because those would shade the ball differently.
    const auto addBall = [&](const Vector3& position) {
        Place("Sphere", position, {6, 2, 3}, {1, 0.5f, 0.2f}, "").GetTransform().SetRotation(FromEuler({20, 30, 40}));
    };
    // Without shadows, the balls added later can't darken the first one.
    Environment::Get().sun.shadowDistance = 0;
    addBall({1, 1, 0});
    const Vector3 merged = ColorAt({1.5f, 0.5f, 0});
    for (int copy = 1; copy < 9; ++copy) {
        // The copies line up behind the first ball, from z = 10 to 80, so the probed point still
        // shows the first. What changes is that nine equal meshes are now drawn instead of one.
        addBall({1, 1, 10 * copy});
    }
    EXPECT_GT(merged.r, 0.5f);
    EXPECT_THAT(ColorAt({1.5f, 0.5f, 0}), IsNear(merged, 0.01f));
}

TEST_F(WorldPassTest, TheSunCastsAShadowWithASoftEdgeAndNoSpeckles) {
    // Above the ground, where walls are lit evenly from their foot to their top.
    const Vector3 up = {0, 10, 0};
    Camera::Main()->GetTransform().SetPosition(Vector3(0, 0, -10) + up);
    Environment& environment = Environment::Get();
    // The sun is red and the ambient light blue, so the red channel measures sunlight alone.
    environment.sun = {.rotation = FromEuler({0, 45, 0}), .color = {1, 0, 0}, .shadowHeights = {4, 16}};
    environment.ambient = {{0, 0, 0.5f}, {0, 0, 0.5f}};
    Place("Quad", up, Vector3(10), Color::White(), "");
    // The light runs at 45 degrees between x and z. Over the 7 units to the wall the shadow shifts
    // by 7, from x = -6 to x = 1, and so covers x from 0 to 2.
    MeshRenderer& caster = Place("Quad", Vector3(-6, 0, -7) + up, Vector3(2), Color::White(), "");

    const Vector3 sunny = ColorAt(Vector3(-3, 3, 0) + up);
    EXPECT_GT(sunny.r, 0.7f);
    EXPECT_THAT(ColorAt(Vector3(1, 0, 0) + up), Is(0, 0, 0.5f));
    int halfLit = 0;
    // Steps of 0.05 are one pixel each, and the scan crosses the shadow's edge at x = 2. Pixels
    // with between 5 and 95 percent of the sunlight count as soft edge, so the count is the edge's
    // width in pixels.
    for (float x = 1; x < 4; x += 0.05f) {
        halfLit += std::abs(ColorAt(Vector3(x, 0, 0) + up).r / sunny.r - 0.5f) < 0.45f;
        // This row lies above the shadow. The comparison is exact, so a single speckle of false
        // shadow fails it.
        ASSERT_EQ(ColorAt(Vector3(x, 3, 0) + up), sunny);
    }
    EXPECT_THAT(halfLit, AllOf(Ge(2), Le(10)));

    caster.SetCastsShadow(false);
    EXPECT_EQ(ColorAt(Vector3(1, 0, 0) + up), sunny);
}

TEST_F(WorldPassTest, TheRimLightsSidesSeenEdgeOnAndNotThoseSeenFaceOn) {
    Environment& environment = Environment::Get();
    // With the sun at zero and the ambient light equal from both sides, a surface's angle has no
    // effect on its shade. The two quads must match before the rim is added, or the later
    // difference would prove nothing.
    environment.sun = {.rotation = FromEuler({90, 0, 0}), .intensity = 0, .shadowDistance = 0};
    environment.ambient = {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}};
    Place("Quad", {-2, 0, 0}, Vector3(2), Color::White(), "");
    // Turned by 70 degrees, the quad is seen nearly edge-on but is still about 0.7 units wide on
    // screen, enough to probe.
    Place("Quad", {2, 0, 0}, Vector3(2), Color::White(), "").GetTransform().SetRotation(FromEuler({0, 70, 0}));
    const Vector3 faceOn = ColorAt({-2, 0, 0});
    EXPECT_THAT(ColorAt({2, 0, 0}), IsNear(faceOn, 0.01f));

    environment.ambient.rim = {0.6f, 0.6f, 0.6f};
    EXPECT_THAT(ColorAt({-2, 0, 0}), IsNear(faceOn, 0.01f));
    EXPECT_GT(ColorAt({2, 0, 0}).r, faceOn.r + 0.05f);
}

TEST_F(WorldPassTest, FogThickensWithDepthAndTheSkyShadesFromTheHorizon) {
    Camera::Main()->SetProjection(Projection::Perspective);
    // Fog runs from 10 to 30 units. The near quad is 5 away and keeps its colour; the far one is
    // at a depth of 20, halfway, and so is half red and half green.
    Environment::Get().fog = {true, {0, 1, 0}, 10, 30};
    Place("Quad", {0, 0, -5}, Vector3(1), {1, 0, 0});
    Place("Quad", {5, 0, 10}, Vector3(2), {1, 0, 0});
    EXPECT_THAT(ColorAt({}), Is(1, 0, 0));
    EXPECT_THAT(ColorAt({5, 0, 10}), Is(0.5f, 0.5f, 0));

    // Works on a copy, which leaves the environment's own sky as it was.
    const auto sky = Environment::Get().sky->Copy();
    // The cast assigns just the colour part of the sky and keeps the rest of the copied material.
    static_cast<SkyColors&>(*sky) = {.zenith = {0, 0, 1}, .horizon = {1, 1, 1}, .ground = {1, 0, 0}};
    Camera::Main()->Owner().Add<CameraSky>().material = *sky;
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 50, -9}, {0, 0, 1}}, {{-50, 0, -9}, {1, 1, 1}}, {{0, -50, -9}, {1, 0, 0}}};
    for (const auto& [point, color] : cases) {
        Camera::Main()->GetTransform().LookAt(point);
        EXPECT_THAT(ColorAt(point), IsNear(color, 0.03f));
    }
    // The camera's sky refers to this material, so changing the copy shows in the next frame.
    sky->horizon = sky->ground;
    EXPECT_THAT(ColorAt({0, -50, -9}), Is(1, 0, 0));
    Camera::Main()->GetTransform().LookAt({0, -1, 0});
    // Above the horizon the sky must still turn to the blue zenith, even with horizon and ground
    // alike.
    EXPECT_GT(ColorAt({0, 4, 0}).b, 0.5f);
}

TEST_F(WorldPassTest, TheFarGroundGoesOnFromTheLaidGroundUnseenAndMeltsIntoTheFog) {
    Camera& camera = *Camera::Main();
    camera.SetProjection(Projection::Perspective);
    camera.GetTransform().SetPosition({0, 4, -10});
    camera.GetTransform().LookAt({0, 0, 0});
    Environment& environment = Environment::Get();
    environment.sun.shadowDistance = 0;
    const Color earth = {0.5f, 0.6f, 0.3f};
    // Turned by 90 degrees, the quad lies flat and reaches 2 units from the centre, so x = 3.5 is
    // beyond it.
    Place("Quad", {}, Vector3(4), earth, "").GetTransform().SetRotation(FromEuler({90, 0, 0}));
    const Vector3 laid = ColorAt({});
    EXPECT_GT(laid.g, 0.3f);
    EXPECT_THAT(ColorAt({3.5f, 0, 0}), Is(0, 0, 0)) << "the sky's colour below the horizon";

    environment.ground = {.isEnabled = true, .color = earth};
    // The far ground has to match the laid quad in lit colour, not just in tint, or a seam would
    // show between them.
    EXPECT_THAT(ColorAt({3.5f, 0, 0}), IsNear(laid, 0.01f));
    EXPECT_THAT(ColorAt({0, 0, -6.6f}), IsNear(laid, 0.01f)) << "near the bottom of the screen";

    environment.fog = {true, {1, 0, 1}, 20, 30};
    // This point is about 11 units from the camera, short of the fog's start at 20, so it must not
    // change. The next lies far past 30 and is pure fog.
    EXPECT_THAT(ColorAt({3.5f, 0, 0}), IsNear(laid, 0.01f));
    EXPECT_THAT(ColorAt({20, 0, 200}), Is(1, 0, 1));
    // The camera now stands below the ground's height of 0, and the black sky shows in its place.
    camera.GetTransform().SetPosition({0, -1, -10});
    camera.GetTransform().LookAt({20, -3, 200});
    EXPECT_THAT(ColorAt({20, -3, 200}), Is(0, 0, 0)) << "from below, the far ground is not there";
}

TEST_F(WorldPassTest, APlacesColoursStandInForTheEnvironmentsUntilTakenOff) {
    Camera& camera = *Camera::Main();
    camera.SetProjection(Projection::Perspective);
    camera.GetTransform().SetPosition({0, 1, -10});
    Environment& environment = Environment::Get();
    environment.fog = {true, {0, 0, 0}, 10, 30};
    environment.ground = {.isEnabled = true, .color = {1, 1, 1}};
    Place("Quad", {-10, 1, 40}, Vector3(4), Color::White());
    // The returned key is what takes these colours off again. The environment's own fog stays
    // black and its ground white underneath.
    const int key =
        environment.PutOnColors({.fog = Color(1, 0, 0), .zenith = Color(0, 0, 1), .ground = Color(0, 1, 0)});

    // Apart from the zenith, the points lie far beyond the fog's end at 30, so sky, quad and
    // ground there must melt into the same red.
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 50, -9}, {0, 0, 1}}, {{10, 1, 200}, {1, 0, 0}}, {{-10, 1, 40}, {1, 0, 0}}, {{0, 0, 500}, {1, 0, 0}}};
    for (const auto& [point, color] : cases) {
        camera.GetTransform().LookAt(point);
        EXPECT_THAT(ColorAt(point), IsNear(color, 0.03f)) << point.x << ", " << point.y << ", " << point.z;
    }
    // This spot is about 5 units away, before the fog begins, so the ground's green shows undimmed
    // by red.
    const Vector3 near = ColorAt({0, 0, -5});
    EXPECT_GT(near.g, 0.5f);
    EXPECT_LT(near.r + near.b, 0.1f);

    environment.TakeOffColors(key);
    // The same directions now fade to the environment's black fog, which shows that nothing of the
    // colours put on is left.
    for (const Vector3& point : {Vector3(10, 1, 200), Vector3(-10, 1, 40), Vector3(0, 0, 500)}) {
        camera.GetTransform().LookAt(point);
        EXPECT_THAT(ColorAt(point), Is(0, 0, 0));
    }
}

TEST_F(WorldPassTest, EdgesAreSmooth) {
    // Half of 2.05 is 1.025 units, or 20.5 pixels from the middle. The edge cuts the probed pixel
    // in half, so it must be half white.
    Place("Quad", {}, {2.05f, 2, 1});
    EXPECT_THAT(ColorAt({1.02f, 0, 0}), Is(0.5f, 0.5f, 0.5f));
}

TEST_F(WorldPassTest, ChangesToMeshesAndTexturesShow) {
    Texture& texture = Assets::Get().Create<Texture>();
    texture.Reset({2, 2});
    // Texture rows count from the bottom, so (0, 1) is the upper left quarter of the quad.
    texture.SetPixel({0, 1}, {1, 0, 0});
    MeshRenderer& renderer = Place("Quad", {}, Vector3(4));
    WriteAsset("Fine", R"({"type": "Mesh", "parts": [{"shape": "Quad", "segments": 32}]})");
    renderer.SetMesh(Assets::Get().Load<Mesh>("Fine"));
    renderer.OwnMaterial().texture = texture;
    // A copy of the vertices, taken before the first draw and scaled after it.
    std::vector<Vector3> vertices = renderer.OwnMesh().Vertices();
    EXPECT_THAT(ColorAt({-1.5f, 1.5f, 0}), Is(1, 0, 0));

    // Texture and mesh have both been drawn by now, so these changes show only if the data on the
    // graphics card is refreshed. Doubling the vertices takes the quad from 2 to 4 units each way,
    // which brings (-3, 3) inside.
    texture.SetPixel({0, 1}, {0, 1, 0});
    for (Vector3& vertex : vertices) {
        vertex *= 2;
    }
    renderer.OwnMesh().SetVertices(vertices);
    EXPECT_THAT(ColorAt({-3, 3, 0}), Is(0, 1, 0));
}

TEST_F(WorldPassTest, LinesAndDebugMarksShowWhereTheyAre) {
    auto& line = Spawn(R"({"position": [0, 2, 0], "components": [
        {"type": "LineRenderer", "width": 1, "tint": "#ff0000", "points": [[0, 0, 0], [1, 0, 0]]}]})")
                     .Require<LineRenderer>();
    // Points are relative to the object at y = 2. The line now begins at x = -4, and its width of
    // 1 covers y from 1.5 to 2.5, between the two probes.
    line.SetPoint(0, {-4, 0, 0});
    EXPECT_THAT(ColorAt({-3, 2.4f, 0}), Is(1, 0, 0));
    EXPECT_THAT(ColorAt({-3, 2.6f, 0}), Is(0, 0, 0));
    // Two points have the indices 0 and 1; setting a point doesn't append one.
    EXPECT_THROW(line.SetPoint(2, {}), ArgumentError);

    DebugDraw::Get().SetShown(true);
    DebugDraw::Get().WireBox({0, -2, 0}, Vector3(2), {0, 1, 0}, 1);
    DebugDraw::Get().Sphere({3, -2, 0}, 1, {0, 0, 1}, 1);
    EXPECT_THAT(ColorAt({1, -2, 0}), Is(0, 1, 0));
    // A wire box shows its edges at x = 1 and leaves its middle empty.
    EXPECT_THAT(ColorAt({0, -2, 0}), Is(0, 0, 0));
    EXPECT_GT(ColorAt({3.8f, -2, 0}).b, 0.5f);
}

TEST_F(WorldPassTest, AParticleIsASoftDiscThatChangesOverItsLife) {
    Spawn(R"({"components": [{"type": "ParticleSystem", "bursts": [{"count": 1}], "lifetime": 2, "size": 4, "look": {
        "sizeOverLife": [[0.1, 1], [0.5, 2]], "colorOverLife": [[0.1, "#ff0000"], [0.5, "#0000ff"]]}}]})");
    EXPECT_THAT(ColorAt({}), Is(1, 0, 0));
    // The disc has a radius of 2 and fades outwards, so at 1.3 about half of the red is left. The
    // point (1.8, 1.8) is 2.5 from the middle: within the particle's square but outside the disc.
    EXPECT_THAT(ColorAt({1.3f, 0, 0}).r, FloatNear(0.5f, 0.1f));
    EXPECT_THAT(ColorAt({1.8f, 1.8f, 0}), Is(0, 0, 0));
    // One second is half the lifetime of 2. The curves then reach their second keys: blue, and
    // twice the size. Before the first key at 0.1 its value holds, which is why the first probe is
    // plain red.
    RunFor(1);
    EXPECT_THAT(ColorAt({1, 0, 0}), Is(0, 0, 1));
}

TEST_F(WorldPassTest, AParticleSpellsTheSymbolsInItsCustomStreams) {
    Texture& symbols = Assets::Get().Create<Texture>();
    // One pixel serves as one symbol of a ten by ten sheet, so a symbol shows as a plain coloured
    // cell.
    symbols.Reset({10, 10});
    symbols.SetPixel({2, 9}, {1, 0, 0});
    symbols.SetPixel({7, 1}, {0, 1, 0});
    auto& system =
        Spawn(R"({"components": [{"type": "ParticleSystem", "look": {"form": "Symbols"}}]})").Require<ParticleSystem>();
    system.OwnMaterial().texture = symbols;
    Particle& text = *system.EmitAt({});
    // Thirteen cells of 0.75 units make a width of 9.75. The first cell's middle is at -4.5 and
    // the last one's at 4.5, where the two coloured symbols are expected, with nothing drawn in
    // the middle.
    text.size = {13 * 0.75f, 4.05f, 1};
    text.custom = {Vector4(290000, 0, 0, 0), Vector4(712900, 0, 0, 13)};

    EXPECT_THAT(ColorAt({-4.48f, 0, 0}), IsNear(Vector3(1, 0, 0), 0.1f));
    EXPECT_THAT(ColorAt({0, 0, 0}), Is(0, 0, 0));
    EXPECT_THAT(ColorAt({4.52f, 0, 0}), IsNear(Vector3(0, 1, 0), 0.1f));
}

} // namespace
} // namespace fennick::platform
