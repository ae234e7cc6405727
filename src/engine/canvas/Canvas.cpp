#include "engine/canvas/Canvas.h"

#include "engine/canvas/Canvases.h"
#include "engine/data/TypeBuilder.h"
#include "engine/device/Screen.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<CanvasPart>()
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

float Canvas::Scale() const {
    const Vector2 scales = PixelRect().Size() / _referenceSize;
    return std::min(scales.x, scales.y);
}

Vector2 Canvas::Size() const {
    return PixelRect().Size() / Scale();
}

Rect Canvas::PixelRect() const {
    return {{}, Screen::Get().Size()};
}

std::optional<Matrix4> Canvas::WorldToScreen() const {
    return Matrix4();
}

void Canvas::OnEnable() {
    Canvases::Get()._live.push_back(this);
    LayOut(Owner());
}

void Canvas::OnDisable() {
    std::erase(Canvases::Get()._live, this);
}

void Canvas::Arrange() {
    if (!FillsScreen() || FindRoot(Owner()).Get() != this) {
        return;
    }
    Transform& transform = GetTransform();
    transform.SetPosition({PointIn(PixelRect(), GetRect().Pivot()), 0});
    transform.SetRotation({});
    transform.SetScale(Vector3(Scale()));
}

} // namespace fennick::inline engine
