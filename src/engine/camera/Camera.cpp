/*
 * Keeps a list of cameras in the order they were made, finds the one to draw, and converts points
 * between world, viewport and screen. The projection, the viewport conversions and the rays all
 * take the size of the view from `HalfSizeAt`, so they agree with one another. Screen points go
 * through viewport points on the way in and out.
 */
#include "engine/camera/Camera.h"

#include "engine/core/Static.h"
#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace fennick::inline engine {
namespace {

// These keep the tangent in `HalfSizeAt` above 0 and finite: at 180 degrees the half angle would
// be 90.
constexpr float NarrowestView = 0.01f;
constexpr float WidestView = 179;

/// Oldest first. A camera joins as it is made, so that other components find it before its own hooks have run.
Static<std::vector<Handle<Camera>>> cameras;

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("projection", &Camera::_projection)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("nearClip", &Camera::_nearClip)
        .Field("farClip", &Camera::_farClip)
        .Field("cullingMask", &Camera::_cullingMask)
        .AfterRead([](Camera& camera) {
            // Written as what must hold, so a NaN fails too.
            Expect(camera._fieldOfView >= NarrowestView && camera._fieldOfView <= WidestView,
                   "a fieldOfView between 0 and 180");
            Expect(camera._orthographicSize > 0, "an orthographicSize above 0");
            Expect(camera._nearClip > 0 && camera._farClip > camera._nearClip, "0 < nearClip < farClip");
        });
}

Camera::Camera() {
    // Erasing keeps the order of the rest, and `Main` relies on the newest being last.
    std::erase(*cameras, Handle<Camera>());
    cameras->emplace_back(this);
}

Handle<Camera> Camera::Main() {
    // Searches from the back: of A, B and C made in that order, with C disabled, it finds B.
    const auto found = std::find_if(cameras->rbegin(), cameras->rend(), [](const Handle<Camera>& camera) {
        return camera && camera->IsEnabled() && camera->Owner().IsActiveInHierarchy();
    });
    return found != cameras->rend() ? *found : Handle<Camera>();
}

void Camera::SetFieldOfView(float degrees) {
    _fieldOfView = std::clamp(degrees, NarrowestView, WidestView);
}

void Camera::SetOrthographicSize(float size) {
    _orthographicSize = std::max(size, 1e-4f);
}

void Camera::SetClipRange(float nearClip, float farClip) {
    // Negating the whole condition refuses NaN as well. It throws before either field changes.
    if (!(nearClip > 0 && farClip > nearClip)) {
        throw ArgumentError("A camera needs 0 < nearClip < farClip");
    }
    _nearClip = nearClip;
    _farClip = farClip;
}

Matrix4 Camera::WorldToView() const {
    // The conjugate of a unit quaternion is its inverse. The position is negated and turned back
    // too, so an unturned camera at z = -10 sees the world's origin at depth 10.
    const Quaternion back = glm::conjugate(GetTransform().Rotation());
    return Compose(back * -GetTransform().Position(), back, Vector3(1));
}

Matrix4 Camera::ViewToClip() const {
    const Vector2 half = HalfSizeAt(_nearClip);
    return _projection == Projection::Perspective
               ? glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip)
               : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
}

Vector3 Camera::WorldToViewport(const Vector3& point) const {
    const Vector3 seen = WorldToView() * Vector4(point, 1);
    const Vector2 half = HalfSizeAt(seen.z);
    // In perspective the half size is 0 at depth 0, where the point counts as centered. With a
    // field of view of 90, a point 5 up at depth 10 gives 5 / 10 * 0.5 + 0.5 = 0.75.
    const Vector2 fromCenter = half.y != 0 ? Vector2(seen) / half : Vector2();
    return {fromCenter * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreen(const Vector3& point) const {
    const Vector3 inViewport = WorldToViewport(point);
    return {ViewportToScreen(inViewport), inViewport.z};
}

Vector3 Camera::ViewportToWorld(const Vector3& point) const {
    const Vector3 seen((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vector3 Camera::ScreenToWorld(const Vector3& point) const {
    return ViewportToWorld({ScreenToViewport(point), point.z});
}

Vector2 Camera::ScreenToViewport(const Vector2& point) {
    return point / Vector2(Screen::Get().Size());
}

Vector2 Camera::ViewportToScreen(const Vector2& point) {
    return point * Vector2(Screen::Get().Size());
}

Ray Camera::ViewportRay(const Vector2& point) const {
    // Growth of the half size per unit of depth. For an orthographic view it is 0, which makes its
    // rays parallel.
    const Vector2 slope = (point * 2.0f - 1.0f) * (HalfSizeAt(1) - HalfSizeAt(0));
    return {ViewportToWorld({point, _nearClip}), GetTransform().Rotation() * Normalized(Vector3(slope, 1))};
}

Vector2 Camera::HalfSizeAt(float depth) const {
    const float height =
        _projection == Projection::Perspective ? depth * std::tan(Radians(_fieldOfView) / 2) : _orthographicSize;
    return {height * Screen::Get().Aspect(), height};
}

} // namespace fennick::inline engine
