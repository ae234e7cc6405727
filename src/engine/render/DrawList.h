#pragma once

#include "engine/canvas/paint/CanvasDrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace fennick::inline engine {

struct DrawVertex {
    Vector3 position;
    Vector3 normal = Axis::Up;
    Vector2 uv;
    PackedColor color;
};

struct DrawInstance {
    /// The upper three rows of the matrix from the mesh to the world.
    glm::mat3x4 rows = glm::mat3x4(1);
    Color color = Color::White();
};

/// What it takes a draw call of its own to change.
struct Surface {
    const Texture* texture = nullptr;
    Blending blending = Blending::Opaque;
    float softEdge = 0;
    bool isLit = true;
    bool isTwoSided = false;
    /// A solid that is fading: only its nearest faces show, not those within it.
    bool isGhost = false;

    bool operator==(const Surface&) const = default;
};

/// One draw call.
struct DrawBatch {
    /// Null for the list's own vertices and indices.
    const Mesh* mesh = nullptr;
    MeshSection section;
    Surface surface;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 1;
};

/// The world as the main camera sees it, in the light of the environment with the place's colours over it.
struct WorldView {
    Matrix4 worldToView;
    Matrix4 viewToClip;
    SunLight sun;
    AmbientLight ambient;
    Fog fog;
    SkyColors sky;
    FarGround ground;
};

/// The box of the world that the sun's shadow map covers.
struct ShadowView {
    static constexpr int MapSize = 1024;

    Matrix4 worldToClip;
    /// The longer side of one of the map's pixels, in world units.
    float pixelSize = 0;
};

/// All that one frame shows, culled and in the order to draw it.
struct DrawList {
    Vector2Int screenSize;

    /// Empty without a camera, and then so are the batches.
    std::optional<WorldView> view;
    std::optional<ShadowView> shadow;

    std::vector<DrawBatch> shadowCasters;
    std::vector<DrawBatch> opaque;
    /// What is translucent from far to near, then what is additive.
    std::vector<DrawBatch> blended;

    /// The first is at rest and white.
    std::vector<DrawInstance> instances;

    /// What was made for this frame, in world space: particles, lines, and small meshes merged into one.
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Drawn over the world, with or without a camera.
    CanvasDrawList canvas;
};

} // namespace fennick::inline engine
