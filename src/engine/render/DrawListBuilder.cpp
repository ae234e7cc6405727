/*
 * Turns a camera and the renderers it sees into the world's part of a draw list. Begin fixes the
 * view, the shadow map and the frustums; Add culls one renderer and calls its Draw, which comes
 * back through AddMesh and AddQuad to the batcher. Begin has to come first, because depths read
 * the view and throw without one. Add also leaves the culling flags and sort values that those two
 * calls read.
 */
#include "engine/render/DrawListBuilder.h"

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

Surface SurfaceOf(const Material& material) {
    return {material.texture.Get(), material.blending, material.softEdge, material.isLit, material.isTwoSided};
}

SkyColors SkyOf(const Camera& camera) {
    const Handle<CameraSky> own = camera.Owner().Find<CameraSky>();
    // A camera's own sky counts only while it is enabled and has a material. Next comes the
    // environment's, and last the default colours.
    const Asset<SkyMaterial> sky = own && own->IsEnabled() && own->material ? own->material : Environment::Get().sky;
    return sky ? static_cast<const SkyColors&>(*sky) : SkyColors();
}

WorldView ViewOf(const Camera& camera) {
    const Environment& environment = Environment::Get();
    WorldView view{camera.WorldToView(), camera.ViewToClip(), environment.sun,   environment.ambient,
                   environment.fog,      SkyOf(camera),       environment.ground};
    const PlaceColors& place = environment.ShownColors();
    // Only colours give way to the place's: the sun's intensity, the rim light and the fog's
    // distances stay the environment's.
    view.sun.color = place.sun.value_or(view.sun.color);
    view.ambient.sky = place.ambientSky.value_or(view.ambient.sky);
    view.ambient.ground = place.ambientGround.value_or(view.ambient.ground);
    if (place.fog) {
        view.fog.color = view.sky.horizon = view.sky.ground = *place.fog;
    }
    view.sky.zenith = place.zenith.value_or(view.sky.zenith);
    view.ground.color = place.ground.value_or(view.ground.color);
    return view;
}

} // namespace

void DrawListBuilder::Clear() {
    _list.view.reset();
    _list.shadow.reset();
    _batcher.Clear();
}

void DrawListBuilder::Begin(const Camera& camera) {
    _list.view = ViewOf(camera);
    // The fitter reads the sun from the view, so the view has to be set before this.
    _list.shadow = _shadowFitter.Fit(camera, _list.view->sun);

    _cameraPosition = camera.GetTransform().Position();
    _cameraRotation = camera.GetTransform().Rotation();
    _isPerspective = camera.GetProjection() == Projection::Perspective;
    _layers = camera.CullingMask();
    _viewFrustum = Frustum(camera.WorldToClip());
    // Without a shadow an old frustum stays behind, but Add checks for the shadow before it tests
    // against it.
    if (_list.shadow) {
        _shadowFrustum = Frustum(_list.shadow->worldToClip);
    }
}

void DrawListBuilder::Add(const Renderer& renderer) {
    if (!_layers.Contains(renderer.Owner().Layer())) {
        return;
    }
    const Bounds bounds = renderer.WorldBounds();
    _isInView = _viewFrustum.Touches(bounds);
    _isInShadowMap = _list.shadow && renderer.CastsShadow() && _shadowFrustum.Touches(bounds);
    // A renderer out of view may still throw a shadow into it, so either reason is enough to call
    // Draw. The two flags then tell AddMesh where the mesh belongs.
    if (_isInView || _isInShadowMap) {
        _top = bounds.max.y;
        _rendererDepth = DepthOf(bounds.Center());
        renderer.Draw(*this);
    }
}

void DrawListBuilder::BeginLoose() {
    _isInView = true;
    _isInShadowMap = false;
    _top = 0;
    _rendererDepth = 0;
}

void DrawListBuilder::Finish() {
    _batcher.Finish();
}

void DrawListBuilder::AddMesh(const Mesh& mesh, const MeshSection& section, const Material& material,
                              const Matrix4& toWorld, const Color& tint) {
    MeshDraw draw{&mesh, section, SurfaceOf(material), toWorld, material.color * tint};
    if (section.indexCount == 0 || draw.color.a <= 0) {
        return;
    }
    draw.place = PlaceOf(toWorld * Vector4(mesh.GetBounds().Center(), 1));
    if (material.blending == Blending::Opaque) {
        // The caster is handed over before a fading solid turns translucent, so its shadow is
        // still that of an opaque surface. An opaque material tinted to an alpha of 0.4 thus casts
        // a shadow and is then drawn as a ghost.
        if (_isInShadowMap) {
            _batcher.AddShadowCaster(draw);
        }
        if (draw.color.a < 1) {
            draw.surface.blending = Blending::Translucent;
            draw.surface.isGhost = true;
        }
    }
    if (_isInView) {
        _batcher.Add(draw);
    }
}

void DrawListBuilder::AddQuad(const Quad& quad, const Material& material) {
    if (_isInView) {
        Surface surface = SurfaceOf(material);
        surface.isTwoSided = true;
        // Corners 0 and 2 are opposite, so their midpoint is the centre of the quad.
        _batcher.Add(quad, surface, PlaceOf((quad[0].position + quad[2].position) / 2.0f));
    }
}

Vector3 DrawListBuilder::SightLine(const Vector3& point) const {
    return _isPerspective ? Normalized(point - _cameraPosition) : _cameraRotation * Axis::Forward;
}

float DrawListBuilder::PixelSizeAt(const Vector3& point) const {
    // The view is 2 * distance / viewToClip[1][1] high at that depth, shared among the rows of the
    // screen. With an entry of 1, a distance of 10 and 1000 rows, a pixel is 0.02 units. An
    // orthographic view is equally high at any depth, hence the 1; a point behind a perspective
    // camera still gets a positive size.
    const float distance = _isPerspective ? std::abs(DepthOf(point)) : 1;
    return 2 * distance / (_list.view.value().viewToClip[1][1] * static_cast<float>(_list.screenSize.y));
}

SortPlace DrawListBuilder::PlaceOf(const Vector3& center) const {
    return {DepthOf(center), _rendererDepth, _top};
}

float DrawListBuilder::DepthOf(const Vector3& point) const {
    const float depth = (_list.view.value().worldToView * Vector4(point, 1)).z;
    // Sorting by NaN is undefined.
    return std::isnan(depth) ? 0 : depth;
}

} // namespace fennick::inline engine
