#pragma once

#include "engine/canvas/Anchors.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {

/// An object's rectangle on a canvas, hung from the nearest one above it, which by default it fills.
///
/// It keeps the transform's local x and y at its pivot. Whoever moves the transform moves the rectangle, so a
/// transform's position, rotation and scale all work on interface objects.
class AnchoredRect final : public Component {
public:
    static void Describe(TypeBuilder<AnchoredRect>& type);

    Vector2 AnchorMin() const { return _anchors.min; }
    Vector2 AnchorMax() const { return _anchors.max; }
    void SetAnchorMin(const Vector2& min) { SetAnchors({min, _anchors.max}); }
    void SetAnchorMax(const Vector2& max) { SetAnchors({_anchors.min, max}); }
    void SetAnchors(const Anchors& anchors);

    /// The fraction of the rectangle that it turns and scales about. Unless given, the middle of its anchors.
    Vector2 Pivot() const { return _pivot.value_or((_anchors.min + _anchors.max) * 0.5f); }
    void SetPivot(const Vector2& pivot);

    /// The pivot's offset from the same fraction of the anchors.
    Vector2 Position() const;
    void SetPosition(const Vector2& position);

    /// The size beyond the span of the anchors: the whole size, along an axis that does not stretch.
    Vector2 ExtraSize() const { return _extraSize; }
    void SetExtraSize(const Vector2& size);

    /// Each corner's offset from its anchor. Setting one leaves the other where it is.
    Vector2 OffsetMin() const { return Position() - _extraSize * Pivot(); }
    Vector2 OffsetMax() const { return OffsetMin() + _extraSize; }
    void SetOffsetMin(const Vector2& offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(const Vector2& offset) { SetOffsets(OffsetMin(), offset); }

    Vector2 Size() const;
    void SetSize(const Vector2& size);

    /// In the object's own space, whose origin is the pivot.
    Rect Area() const;

    /// Makes it cover `area` of its parent's space, whatever its anchors.
    void Cover(const Rect& area);

    /// Where a screen point falls in the object's own space. Empty when it is on no canvas or cannot be seen.
    std::optional<Vector2> FromScreen(const Vector2& point) const;
    std::optional<Vector2> ToScreen(const Vector2& localPoint) const;

    /// Brings the transform into line. Layout does so every frame.
    void Place();

private:
    void OnEnable() override { Place(); }

    std::optional<Rect> ParentArea() const;
    Vector2 AnchorPoint() const;
    bool WasMoved() const;
    void SetOffsets(const Vector2& min, const Vector2& max);
    void PlaceAt(const Vector2& position);
    void PlaceWithChildren(const Vector2& position);

    Anchors _anchors;
    std::optional<Vector2> _pivot;
    Vector2 _position;
    Vector2 _extraSize;
    std::optional<Vector2> _maxSize;
    /// Where the transform was last put. It is a field so that a copy, too, can tell when it has been moved since.
    Vector2 _placedAt;
};

} // namespace fennick::inline engine
