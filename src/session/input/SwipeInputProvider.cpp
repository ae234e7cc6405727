/*
 * Measures vertical pointer movement between camera rays, frame by frame, and keeps it as a
 * limited speed.
 */
#include "session/input/SwipeInputProvider.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/device/Screen.h"
#include "session/input/InputConfig.h"

namespace fennick::session {

void SwipeInputProvider::Describe(TypeBuilder<SwipeInputProvider>& type) {
    // `std::clamp` in `UpdateValue` needs its lower bound not to exceed its upper one, which a
    // negative `_maxValue` would break.
    type.Namespace("Core.Input.Providers")
        .Field("_camera", &SwipeInputProvider::_camera)
        .Field("_maxValue", &SwipeInputProvider::_maxValue)
        .AfterRead([](SwipeInputProvider& provider) { provider._maxValue = std::max(provider._maxValue, 0.0f); });
}

void SwipeInputProvider::OnUpdate() {
    FollowDrag();
}

void SwipeInputProvider::OnPonterDown() {
    SetPointerDown(true);
    _startRay = _camera->ScreenRay(Input::Get().PointerPosition());
}

void SwipeInputProvider::UpdateValue() {
    const float middle = static_cast<float>(Screen::Get().Size().x) / 2;
    const Ray ray = _camera->ScreenRay({middle, Input::Get().PointerPosition().y});
    const float movement = ray.At(RayDistance).y - _startRay.At(RayDistance).y;
    // At gain 1 and a limit of 30, a movement of 0.2 gives 20, while 0.5 gives 50 and is cut to
    // 30.
    const float speed = std::clamp(movement, -1.0f, 1.0f) * InputConfig::Instance()->Sensetivity() * 100;
    SetValue(std::clamp(speed, -_maxValue, _maxValue));
    // The next frame measures from here, so a pointer that stops moving brings the value back to
    // zero.
    _startRay = ray;
}

} // namespace fennick::session
