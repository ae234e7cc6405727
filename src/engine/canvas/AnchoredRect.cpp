/*
 * Derives a rectangle from the nearest one above it and keeps the transform at its pivot.
 * `_placedAt` records what was last written there, so a transform moved by other code is noticed
 * and its place taken over as the new position. Setters that change the shape read `Position`
 * first, since it can depend on the fields they change, and then place the rectangles below as
 * well.
 */
#include "engine/canvas/AnchoredRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasWalk.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void AnchoredRect::Describe(TypeBuilder<AnchoredRect>& type) {
    type.Field("anchors", &AnchoredRect::_anchors)
        .Field("pivot", &AnchoredRect::_pivot)
        .Field("position", &AnchoredRect::_position)
        .Field("size", &AnchoredRect::_extraSize)
        .Field("maxSize", &AnchoredRect::_maxSize)
        .Field("placedAt", &AnchoredRect::_placedAt)
        .Operation("SetPosition", &AnchoredRect::SetPosition)
        .Operation("SetSize", &AnchoredRect::SetSize);
}

void AnchoredRect::SetAnchors(const Anchors& anchors) {
    const Vector2 position = Position();
    // Fixes a pivot that so far followed the anchors. Otherwise, going from anchors at 0 to
    // anchors at 1 would carry it from 0 to 1.
    _pivot = Pivot();
    _anchors = anchors;
    PlaceWithChildren(position);
}

void AnchoredRect::SetPivot(const Vector2& pivot) {
    const Vector2 position = Position();
    _pivot = pivot;
    PlaceWithChildren(position);
}

Vector2 AnchoredRect::Position() const {
    return WasMoved() ? Vector2(GetTransform().LocalPosition()) - AnchorPoint() : _position;
}

void AnchoredRect::SetPosition(const Vector2& position) {
    // Children need no placing here: they hang in this object's own space, and its area there is
    // unchanged.
    PlaceAt(position);
}

void AnchoredRect::SetExtraSize(const Vector2& size) {
    if (std::exchange(_extraSize, size) != size) {
        PlaceWithChildren(Position());
    }
}

Vector2 AnchoredRect::Size() const {
    const std::optional<Rect> parent = ParentArea();
    // A canvas that fills the screen and has no rectangle above it takes its size from the canvas,
    // not from the fields.
    if (const Canvas* canvas = parent ? nullptr : FindOnCanvas<Canvas>(Owner()); canvas && canvas->FillsScreen()) {
        return canvas->Size();
    }
    // Anchors from 0.25 to 0.75 in a parent 400 wide, with 20 extra, give 220.
    const Vector2 size = parent.value_or(Rect()).Size() * (_anchors.max - _anchors.min) + _extraSize;
    return glm::clamp(size, Vector2(), _maxSize.value_or(Vector2(Infinity)));
}

void AnchoredRect::SetSize(const Vector2& size) {
    SetExtraSize(size - ParentArea().value_or(Rect()).Size() * (_anchors.max - _anchors.min));
}

Rect AnchoredRect::Area() const {
    const Vector2 size = Size();
    // A width of 100 with a pivot at 0.25 runs from -25 to 75.
    return {-size * Pivot(), size * (1.0f - Pivot())};
}

void AnchoredRect::Cover(const Rect& area) {
    SetSize(area.Size());
    // Subtracts the anchor point because `PlaceAt` adds it again.
    PlaceAt(PointIn(area, Pivot()) - AnchorPoint());
}

std::optional<Vector2> AnchoredRect::FromScreen(const Vector2& point) const {
    const auto map = ScreenMap::Of(Owner());
    return map ? map->ToLocal(point) : std::nullopt;
}

std::optional<Vector2> AnchoredRect::ToScreen(const Vector2& localPoint) const {
    const auto map = ScreenMap::Of(Owner());
    return map ? map->ToScreen(localPoint) : std::nullopt;
}

void AnchoredRect::Place() {
    // Not a no-op: it takes over a moved transform, or applies the stored position to an anchor
    // point that has shifted with the parent.
    PlaceAt(Position());
}

std::optional<Rect> AnchoredRect::ParentArea() const {
    // Laying out asks this of every rect, and the layers above it, in every frame.
    for (Handle<SceneObject> above = Owner().Parent(); above; above = above->Parent()) {
        if (const AnchoredRect* rect = FindOnCanvas<AnchoredRect>(*above)) {
            return rect->Area();
        }
    }
    return std::nullopt;
}

Vector2 AnchoredRect::AnchorPoint() const {
    return PointIn(ParentArea().value_or(Rect()), glm::mix(_anchors.min, _anchors.max, Pivot()));
}

bool AnchoredRect::WasMoved() const {
    // An exact comparison will do, as `PlaceAt` gives the transform the very value it stores.
    return Vector2(GetTransform().LocalPosition()) != _placedAt;
}

void AnchoredRect::SetOffsets(const Vector2& min, const Vector2& max) {
    _extraSize = max - min;
    // Offsets of 10 and 50 with a pivot at 0.5 put the pivot at 30.
    PlaceWithChildren(min + _extraSize * Pivot());
}

void AnchoredRect::PlaceAt(const Vector2& position) {
    _position = position;
    // Must change together with the transform, or `WasMoved` would report this very move.
    _placedAt = AnchorPoint() + position;
    GetTransform().SetLocalPosition({_placedAt, GetTransform().LocalPosition().z});
}

void AnchoredRect::PlaceWithChildren(const Vector2& position) {
    PlaceAt(position);
    // Their anchor points depend on this area. Inactive ones are passed over and placed by
    // `OnEnable`.
    Owner().ForEach(Search::Active, [](SceneObject& object) {
        if (const auto rect = object.Find<AnchoredRect>()) {
            rect->Place();
        }
    });
}

} // namespace fennick::inline engine
