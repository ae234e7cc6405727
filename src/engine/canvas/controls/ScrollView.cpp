/*
 * Moves a content rectangle behind a clipped window by one offset, 0 at the top or left and
 * `Range` at the other end. A drag sets the offset directly; after release `OnLateUpdate` lets it
 * coast, or springs it to the resting offset if there is one. `Arrange` then applies the offset to
 * the content and shows it on the scroll bar.
 */
#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/controls/ScrollBar.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

// Rates, per second.
constexpr float Friction = 3;
// At this rate about a quarter of the gap is left after 0.1 seconds.
constexpr float Spring = 14;
constexpr float SpeedSmoothing = 25;

/// The share of a drag beyond an end that the content follows.
constexpr float Give = 0.35f;

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<CanvasPart>()
        .Field("content", &ScrollView::_content)
        .Field("scrollBar", &ScrollView::_scrollBar)
        .Field("vertical", &ScrollView::_isVertical)
        .Operation("SetNormalizedPosition", &ScrollView::SetNormalizedPosition)
        .AfterRead([](ScrollView& view) { Expect(!!view._content, "a content"); });
}

float ScrollView::NormalizedPosition() const {
    const float travelled = InverseLerp(0, Range(), _offset);
    // Vertically 1 is the top, which agrees with a scroll bar whose value grows upwards.
    return _isVertical ? 1 - travelled : travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
    // The content may have been filled in this very frame.
    LayOut(Owner());
    JumpTo(Lerp(0, Range(), _isVertical ? 1 - position : position));
}

void ScrollView::JumpTo(float offset) {
    // The offset is not clamped; one beyond an end is brought back by `RestingOffset`.
    _offset = offset;
    _speed = 0;
}

void ScrollView::Arrange() {
    if (!_content) {
        return;
    }
    const Rect view = GetRect().Area();
    const Rect content = _content->Area();
    Vector3 position = _content->GetTransform().LocalPosition();
    // At offset 0 the top or left edges meet; a larger offset moves the content up or to the left.
    position[_isVertical] = _isVertical ? view.max.y - content.max.y + _offset : view.min.x - content.min.x - _offset;
    _content->GetTransform().SetLocalPosition(position);
    if (_scrollBar) {
        // A view of 300 over content of 1200 has a range of 900 and a thumb share of 300 / 1200 =
        // 0.25.
        _scrollBar->Show(NormalizedPosition(), Range() > 0 ? ViewLength() / (ViewLength() + Range()) : 1);
    }
}

// Empty while the offset is in range, which leaves the content free to coast. An override that
// returns a value every time makes the view spring there instead.
std::optional<float> ScrollView::RestingOffset() const {
    const float inside = std::clamp(_offset, 0.0f, Range());
    return inside != _offset ? std::optional(inside) : std::nullopt;
}

void ScrollView::OnEnable() {
    if (_scrollBar) {
        // Dragging the bar scrolls the view, while `Show` raises no event, so the two do not call
        // each other in a circle.
        _scrollBar->ValueChanged.Add({this, &ScrollView::SetNormalizedPosition});
    }
}

void ScrollView::OnDisable() {
    _grip.reset();
    _speed = 0;
    if (_scrollBar) {
        _scrollBar->ValueChanged.Remove({this, &ScrollView::SetNormalizedPosition});
    }
}

void ScrollView::OnLateUpdate() {
    // While the content is held, `OnDrag` alone moves it.
    if (_grip) {
        return;
    }
    const float seconds = Time::Get().UnscaledDelta();
    if (const auto rest = RestingOffset()) {
        // The exponential makes the pull independent of the frame rate.
        const float gap = (_offset - *rest) * std::exp(-Spring * seconds);
        // A gap of 0.05 or less closes at once, since the decay alone would not reach 0. The jump
        // also drops the speed, so coasting past an end turns straight into the spring.
        JumpTo(*rest + (std::abs(gap) > 0.05f ? gap : 0));
    } else if (std::abs(_speed) > 1) {
        _offset += _speed * seconds;
        _speed *= std::exp(-Friction * seconds);
    }
}

void ScrollView::Affect(CanvasState& state) const {
    const auto window = ScreenMap(state.worldToScreen, Owner()).BoundsOf(GetRect().Area());
    // Intersecting means that a view inside another can narrow the clip but not widen it.
    state.clip = Intersection(state.clip, window.value_or(Rect()));
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    const float inside = std::clamp(_offset, 0.0f, Range());
    // This undoes the damping of `OnDrag`, so content caught beyond an end does not jump: an
    // offset of -35 stands for a pull of -35 / 0.35 = -100, which `OnDrag` turns back into -35.
    _grip = inside + (_offset - inside) / Give - Along(event.position);
    _speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_grip) {
        return;
    }
    const float wanted = *_grip + Along(event.position);
    const float inside = std::clamp(wanted, 0.0f, Range());
    _offset = inside + (wanted - inside) * Give;
    if (const float seconds = Time::Get().UnscaledDelta(); seconds > 0) {
        // Both points are converted first, so the speed is in the view's units and not in pixels.
        const float speed = (Along(event.position) - Along(event.position - event.delta)) / seconds;
        // At 60 frames a second about 66% of the old speed is kept, so one uneven frame does not
        // decide the release. Holding still lets the speed die away.
        _speed = Lerp(speed, _speed, std::exp(-SpeedSmoothing * seconds));
    }
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    // The speed stays, for the content to coast on.
    _grip.reset();
}

float ScrollView::Range() const {
    // Content shorter than the view has nowhere to go, hence 0.
    return _content ? std::max(_content->Size()[_isVertical] - ViewLength(), 0.0f) : 0;
}

float ScrollView::Along(const Vector2& screenPoint) const {
    const Vector2 point = GetRect().FromScreen(screenPoint).value_or(Vector2());
    // Signed so that it grows with the offset, as the pointer moves up or to the left. It is
    // measured in the view's space, which stays put while the content moves.
    return _isVertical ? point.y : -point.x;
}

} // namespace fennick::inline engine
