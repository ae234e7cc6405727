#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace fennick::inline engine {

enum class Projection { Perspective, Orthographic };

/// Looks along its object's +Z and fills the screen with what it sees. The object's scale plays no part.
/// Screen points are pixels and viewport points run from 0 to 1, both from the lower left; the z of either is the
/// depth in front of the camera, in world units.
class Camera final : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    Camera();

    /// The one that is drawn: of the enabled cameras on active objects, the one made last. Empty when there is none.
    static Handle<Camera> Main();

    Projection GetProjection() const { return _projection; }
    void SetProjection(Projection projection) { _projection = projection; }

    /// From the bottom of the screen to the top, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);

    /// Half the height of an orthographic view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);

    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    void SetClipRange(float nearClip, float farClip);

    /// The layers that it sees.
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

    Matrix4 WorldToView() const;
    Matrix4 ViewToClip() const;
    Matrix4 WorldToClip() const { return ViewToClip() * WorldToView(); }

    /// A point behind the camera has a negative z.
    Vector3 WorldToViewport(const Vector3& point) const;
    Vector3 WorldToScreen(const Vector3& point) const;
    Vector3 ViewportToWorld(const Vector3& point) const;
    Vector3 ScreenToWorld(const Vector3& point) const;
    static Vector2 ScreenToViewport(const Vector2& point);
    static Vector2 ViewportToScreen(const Vector2& point);

    /// These start on the near plane.
    Ray ViewportRay(const Vector2& point) const;
    Ray ScreenRay(const Vector2& point) const { return ViewportRay(ScreenToViewport(point)); }

private:
    Vector2 HalfSizeAt(float depth) const;

    Projection _projection = Projection::Perspective;
    float _fieldOfView = 60;
    float _orthographicSize = 5;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    LayerMask _cullingMask = LayerMask::Everything();
};

} // namespace fennick::inline engine
