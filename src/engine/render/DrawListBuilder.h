#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Frustum.h"
#include "engine/render/ShadowFitter.h"
#include "engine/scene/Layers.h"

namespace fennick::inline engine {

class Renderer;

/// Fills the world's part of a draw list: it culls the renderers, and takes what those in view have to show.
class DrawListBuilder {
public:
    /// Clockwise from the lower left.
    using Quad = std::array<DrawVertex, 4>;

    explicit DrawListBuilder(DrawList& list) : _list(list), _batcher(list) {}

    void Clear();
    void Begin(const Camera& camera);
    void Add(const Renderer& renderer);
    void Finish();

    /// Leaves what is added next unculled and without a shadow, for what belongs to no renderer.
    void BeginLoose();

    // For a renderer's `Draw`.

    void AddMesh(const Mesh& mesh, const MeshSection& section, const Material& material, const Matrix4& toWorld,
                 const Color& tint);

    /// In world space, with the colours as they are to be shown. A quad casts no shadow.
    void AddQuad(const Quad& quad, const Material& material);

    const Quaternion& CameraRotation() const { return _cameraRotation; }

    /// The direction in which the camera sees the point.
    Vector3 SightLine(const Vector3& point) const;

    /// The width in the world of one of the screen's pixels at the point.
    float PixelSizeAt(const Vector3& point) const;

private:
    SortPlace PlaceOf(const Vector3& center) const;
    float DepthOf(const Vector3& point) const;

    DrawList& _list;
    Batcher _batcher;
    ShadowFitter _shadowFitter;

    Vector3 _cameraPosition;
    Quaternion _cameraRotation;
    bool _isPerspective = true;
    LayerMask _layers;
    Frustum _viewFrustum;
    Frustum _shadowFrustum;

    // Of the renderer being drawn.
    bool _isInView = false;
    bool _isInShadowMap = false;
    float _top = 0;
    float _rendererDepth = 0;
};

} // namespace fennick::inline engine
