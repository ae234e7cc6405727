/*
 * Measures in the camera's own axes how far the target is from its wanted place, then moves the
 * shot by all or part of that gap, turned back into the world.
 */
#include "engine/camera/CameraFraming.h"

#include "engine/data/TypeBuilder.h"
#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"

namespace fennick::inline engine {

void CameraFraming::Describe(TypeBuilder<CameraFraming>& type) {
    type.Field("distance", &CameraFraming::_distance)
        .Field("offset", &CameraFraming::_offset)
        .Field("screenPosition", &CameraFraming::_screenPosition)
        .Field("deadZone", &CameraFraming::_deadZone)
        .Field("damping", &CameraFraming::_damping)
        .AfterRead([](const CameraFraming& framing) {
            Expect(framing._distance > 0, "a distance above 0");
            Expect(framing._deadZone.x >= 0 && framing._deadZone.y >= 0, "a dead zone of 0 or more");
        });
}

void CameraFraming::NoteTargetJumped(const Vector3& by) const {
    // `VirtualCamera::Compose` starts from the transform, so moving it along with the target
    // leaves the gap as it was.
    GetTransform().SetPosition(GetTransform().Position() + by);
}

void CameraFraming::Place(CameraState& state, const Vector3& target, bool isAiming,
                          std::optional<float> seconds) const {
    const float viewHeight = 2 * _distance * std::tan(Radians(state.fieldOfView / 2));
    const Vector2 viewSize(viewHeight * Screen::Get().Aspect(), viewHeight);
    // With a view 10 high, a screen position of 0.75 puts the target 2.5 above the center.
    const Vector3 wanted(isAiming ? Vector2() : (_screenPosition - 0.5f) * viewSize, _distance);

    Vector3 gap = glm::conjugate(state.rotation) * (target + _offset - state.position) - wanted;
    if (seconds) {
        const Vector3 slack(_deadZone * viewSize / 2.0f, 0);
        // Only the part beyond the slack is closed: a gap of 3 with a slack of 1 leaves 2. Depth
        // has no slack.
        gap = (gap - glm::clamp(gap, -slack, slack)) * Damp(_damping, *seconds);
    }
    state.position += state.rotation * gap;
}

} // namespace fennick::inline engine
