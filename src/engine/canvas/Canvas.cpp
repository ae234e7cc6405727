/*
 * Fits a canvas to the screen and supplies the matrix from its world space to pixels. Enabling it
 * enters it in the list of `Canvases` and lays out its tree, during which `Arrange` moves an
 * outermost screen canvas into place. The sizes are worked out from the screen on each call, but
 * the transform follows a new screen size only at the next layout.
 */
#include "engine/canvas/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/canvas/Canvases.h"
#include "engine/data/TypeBuilder.h"
#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<CanvasPart>()
        .Field("space", &Canvas::_space)
        .Field("camera", &Canvas::_camera)
        .Field("distance", &Canvas::_distance)
        .Field("referenceSize", &Canvas::_referenceSize)
        .Field("sortOrder", &Canvas::_sortOrder)
        .AfterRead([](Canvas& canvas) {
            Expect(canvas._referenceSize.x > 0 && canvas._referenceSize.y > 0, "a referenceSize above 0");
        });
}

Handle<Canvas> Canvas::FindRoot(const SceneObject& object) {
    const Handle<Canvas> above = object.Parent() ? FindRoot(*object.Parent()) : nullptr;
    return above ? above : object.Find<Canvas>();
}

void Canvas::SetCamera(Handle<Camera> camera) {
    _camera = camera;
    Arrange();
}

float Canvas::Scale() const {
    const Vector2 scales = PixelRect().Size() / _referenceSize;
    // On 720 by 1920 pixels a reference of 360 by 640 gives 2 and 3. The smaller one counts, and
    // `Size` is then 360 by 960.
    return std::min(scales.x, scales.y);
}

Vector2 Canvas::Size() const {
    return PixelRect().Size() / Scale();
}

Rect Canvas::PixelRect() const {
    return {{}, Screen::Get().Size()};
}

std::optional<Matrix4> Canvas::WorldToScreen() const {
    if (FillsScreen() && !_camera) {
        return Matrix4();
    }
    const Handle<Camera> camera = _camera ? _camera : Camera::Main();
    if (!camera || (!FillsScreen() && !camera->CullingMask().Contains(Owner().Layer()))) {
        return {};
    }
    const Vector2 half = PixelRect().Center();
    // Clip space runs from -1 to 1. On a screen 1080 pixels wide half is 540, so -1 lands on 0 and
    // 1 on 1080.
    return Compose({half, 0}, {}, {half, 1}) * camera->WorldToClip();
}

void Canvas::OnEnable() {
    Canvases::Get()._live.push_back(this);
    LayOut(Owner());
}

void Canvas::OnDisable() {
    // The list holds plain pointers, which would dangle if a canvas stayed in it beyond its life.
    std::erase(Canvases::Get()._live, this);
}

void Canvas::Arrange() {
    if (!FillsScreen() || FindRoot(Owner()).Get() != this) {
        return;
    }
    const auto toWorld = [&](const Vector2& pixel) {
        return _camera ? _camera->ScreenToWorld({pixel, _distance}) : Vector3(pixel, 0);
    };
    const Rect screen = PixelRect();
    Transform& transform = GetTransform();
    transform.SetPosition(toWorld(PointIn(screen, GetRect().Pivot())));
    transform.SetRotation(_camera ? _camera->GetTransform().Rotation() : Quaternion());
    // The width of the screen in the world, divided by its width in units. Without a camera that
    // is the same as `Scale`, as in 1080 / 360 = 3; with one it is measured at `_distance` from
    // it.
    transform.SetScale(Vector3(glm::distance(toWorld({}), toWorld({screen.max.x, 0})) / Size().x));
}

} // namespace fennick::inline engine
