/*
 * Bakes meshes from JSON part descriptions and checks the geometry that results. Bake writes a
 * palette and a mesh asset, then loads the mesh through Assets, so parsing and validation run as
 * well as shape building. The tests cover volume and facing, placement and colouring, refused
 * input, and a renderer's private copy of a shared mesh.
 */
#include "engine/render/Mesh.h"

#include "engine/data/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

class MeshTest : public EngineTest {
protected:
    Mesh& Bake(std::string_view parts) {
        WriteAsset("Palette", R"({"type": "Palette", "colors": {"roof": "#ff0000"}})");
        // A new path for each call keeps a later load from meeting an earlier asset. The first
        // call in a test writes "Mesh1", a name the self-reference case relies on.
        const std::string path = fmt::format("Mesh{}", ++_count);
        WriteAsset(path, fmt::format(R"({{"type": "Mesh", "palette": "Palette", "parts": [{}]}})", parts));
        return Assets::Get().Load<Mesh>(path);
    }

private:
    int _count = 0;
};

TEST_F(MeshTest, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    // Expected volumes follow from the shapes. A bevel of 1 turns the 2-unit cube into an
    // octahedron of volume 4/3, and the taper to nothing gives a pyramid, 2 * 2 * 3 / 3 = 4. The
    // mirrored wedge counts twice, 2 * 3 = 6, and six prisms of 3 make 18. The torus has an
    // eight-sided tube of area 0.707 swept round a ring of radius 1.5.
    const std::pair<const char*, float> cases[] = {
        {R"("size": [1, 2, 3], "segments": 3)", 6},
        {R"("size": [2, 2, 2], "bevel": 1)", 4.0f / 3},
        {R"("size": [2, 2, 2], "bevel": 0.5)", 17.0f / 3},
        {R"("size": [2, 3, 2], "taper": [0, 0])", 4},
        {R"("shape": "Wedge", "size": [1, 2, 3], "mirror": true)", 6},
        {R"("shape": "Prism", "size": [1, 2, 3], "repeat": [2, 1, 3], "step": [2, 0, 4])", 18},
        {R"("shape": "Sphere", "size": [2, 2, 2], "segments": 64, "smooth": true)", 4 * Pi / 3},
        {R"("shape": "Dome", "size": [2, 1, 2], "segments": 64)", 2 * Pi / 3},
        {R"("shape": "Cylinder", "size": [2, 3, 2], "segments": 64, "bevel": 0.01)", 3 * Pi},
        {R"("shape": "Cone", "size": [2, 3, 2], "segments": 64, "smooth": true)", Pi},
        {R"("shape": "Capsule", "size": [2, 3, 2], "segments": 64)", 7 * Pi / 3},
        {R"("shape": "Torus", "size": [4, 1, 4], "segments": 64)", 1.5f * Pi * std::sqrt(2.0f)}};
    for (const auto& [part, expected] : cases) {
        // Away from the origin, a hole or a face turned the wrong way changes the sum.
        const Mesh& mesh = Bake(fmt::format(R"({{{}, "position": [5, 6, 7], "rotation": [10, 20, 30]}})", part));
        float volume = 0;
        for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
            const auto corner = [&](int which) { return mesh.Vertices()[mesh.Indices()[i + which]]; };
            const Vector3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // Adds the signed volume of the tetrahedron between the origin and this triangle. Over
            // a closed surface the parts outside the solid cancel.
            volume += glm::dot(corner(0), facing) / 6;
            // The normal must lie on the side the winding faces. A triangle without area gives 0
            // and fails too.
            ASSERT_GT(glm::dot(mesh.Normals()[mesh.Indices()[i]], facing), 0) << part;
        }
        // One percent leaves room for round shapes being built from flat facets.
        EXPECT_NEAR(volume, expected, expected * 0.01f) << part;
    }
}

TEST_F(MeshTest, PartsArePlacedPaintedAndGatheredBySlot) {
    const Mesh& inner = Bake(R"({"shape": "Quad", "color": "roof", "footColor": "#0000ff", "slot": 1})");
    const Mesh& mesh =
        Bake(fmt::format(R"({{"mesh": "{}", "size": [2, 4, 1], "position": [0, 0, 3]}}, {{}})", inner.Path()));

    // The unit quad, scaled to 2 by 4 and moved to z = 3, sets every limit but the lowest z, which
    // comes from the default unit box of the empty part.
    EXPECT_THAT(mesh.GetBounds().min, IsNear(Vector3(-1, -2, -0.5f)));
    EXPECT_THAT(mesh.GetBounds().max, IsNear(Vector3(1, 2, 3)));
    const Geometry& geometry = mesh.GetGeometry();
    // Sections go by slot, not by part order: the box is listed second but its 36 indices come
    // first, as slot 0. The nested quad keeps slot 1.
    ASSERT_THAT(geometry.sections, ElementsAre(MeshSection{0, 36}, MeshSection{36, 6}));
    for (const std::uint32_t i : geometry.IndicesOf(geometry.sections[1])) {
        EXPECT_EQ(geometry.colors[i], (geometry.vertices[i].y > 0 ? PackedColor{255, 0, 0} : PackedColor{0, 0, 255}));
    }
}

TEST_F(MeshTest, FaultyPartsAreRefused) {
    // The self-reference must stay the first case, because only the first Bake writes "Mesh1". The
    // repeat case asks for 256 * 256 * 256, nearly 17 million copies.
    const std::pair<const char*, const char*> cases[] = {{R"({"mesh": "Mesh1"})", "does not hold itself"},
                                                         {R"({"color": "wall"})", R"(the colour "wall")"},
                                                         {R"({"size": [1, -1, 1]})", "not negative"},
                                                         {R"({"repeat": [256, 256, 256]})", "a million vertices"}};
    for (const auto& [part, problem] : cases) {
        EXPECT_THAT([&] { Bake(part); }, ThrowsWith<DataError>(problem));
    }
    // Index 2 points past the two vertices given.
    EXPECT_THROW(Mesh().SetGeometry({.vertices = {{}, {}}, .indices = {0, 1, 2}}), ArgumentError);
}

TEST_F(MeshTest, ARenderersOwnMeshBendsWithoutTouchingTheShared) {
    Mesh& shared = Bake(R"({"shape": "Plane"})");
    auto& renderer = World::Get().Create("Jelly").Add<MeshRenderer>();
    renderer.SetMesh(shared);

    Mesh& own = renderer.OwnMesh();
    std::vector<Vector3> vertices = own.Vertices();
    for (Vector3& vertex : vertices) {
        // Tilts the flat plane by 45 degrees, which gives the normal (-1, 1, 0) and tangent (1, 1,
        // 0) before normalizing, and a height equal to its width of 1.
        vertex.y = vertex.x;
    }
    own.SetVertices(vertices);
    own.RecalculateNormals();
    own.RecalculateTangents();

    EXPECT_THAT(own.Normals(), Each(IsNear(Normalized(Vector3(-1, 1, 0)))));
    EXPECT_THAT(own.Tangents(), AllOf(SizeIs(4), Each(IsNear(Vector4(Normalized(Vector3(1, 1, 0)), 1)))));
    EXPECT_FLOAT_EQ(renderer.WorldBounds().Size().y, 1);
    EXPECT_EQ(shared.GetBounds().Size().y, 0);
    EXPECT_THROW(own.SetVertices({}), ArgumentError);
}

} // namespace
} // namespace fennick
