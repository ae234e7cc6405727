/*
 * Keeps the pressed state of a control and turns it, with the locked state, into tint, saturation
 * and scale for drawing. The pointer hooks record the press and the time of its release; `Affect`
 * derives the look from them each time it runs, so no animation has to be stepped.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {
namespace {

/// The press shows at once and fades, so that even a tap of one frame is seen.
constexpr double ReleaseSeconds = 0.12;

// The translation keeps the centre in place: with centre (100, 50) and scale 0.9 it is (10, 5),
// and 100 * 0.9 + 10 is 100 again.
glm::mat3 ScalingAbout(const Vector2& center, float scale) {
    return {{scale, 0, 0}, {0, scale, 0}, {center * (1 - scale), 1}};
}

} // namespace

void Control::Describe(TypeBuilder<Control>& type) {
    type.Base<CanvasPart>()
        .Field("interactable", &Control::_isInteractable)
        .Field("pressedScale", &Control::_pressedScale)
        .Field("pressedTint", &Control::_pressedTint)
        .Field("lockedTint", &Control::_lockedTint)
        .Field("lockedSaturation", &Control::_lockedSaturation)
        .Operation("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const {
    return IsLive() && !IsLocked();
}

void Control::OnDisable() {
    // A control disabled in mid-press comes back with neither a press nor a fade.
    _isPressed = false;
    _releasedAt.reset();
}

void Control::OnPointerDown(const PointerEvent&) {
    // A locked control shows no press, even if it is unlocked before the pointer goes up.
    _isPressed = IsUsable();
}

void Control::OnPointerUp(const PointerEvent&) {
    // An up whose press was not taken starts no fade.
    if (std::exchange(_isPressed, false)) {
        _releasedAt = Time::Get().UnscaledNow();
    }
}

void Control::Affect(CanvasState& state) const {
    if (IsLocked()) {
        state.tint = state.tint * _lockedTint;
        state.saturation *= _lockedSaturation;
    }
    // Without a release the fade counts as finished, which makes the depth 0.
    const double sinceRelease = _releasedAt ? Time::Get().UnscaledNow() - *_releasedAt : ReleaseSeconds;
    // Halfway through the fade, after 0.06 seconds, the depth is 0.5, and a pressed scale of 0.94
    // shows as 0.97.
    const float depth = _isPressed ? 1 : static_cast<float>(1 - sinceRelease / ReleaseSeconds);
    if (depth <= 0) {
        return;
    }
    state.tint = state.tint * Lerp(Color::White(), _pressedTint, depth);
    if (const auto center = ScreenMap(state.worldToScreen, Owner()).ToScreen(GetRect().Area().Center())) {
        // Multiplied from the right, this scaling comes before the warps already in the state.
        state.warp *= ScalingAbout(*center, Lerp(1, _pressedScale, depth));
    }
}

bool Control::IsLocked() const {
    // The walk starts at the control's own object, and a group that is disabled locks nothing.
    for (Handle<SceneObject> object = Owner(); object; object = object->Parent()) {
        if (const auto group = object->Find<CanvasGroup>(); group && group->IsEnabled() && !group->IsInteractable()) {
            return true;
        }
    }
    return !_isInteractable;
}

} // namespace fennick::inline engine
