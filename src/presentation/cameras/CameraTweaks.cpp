/*
 * Registers the settings of two camera components and, for the keyboard one, turns input axes and
 * frame time into a step along world x and z.
 */
#include "presentation/cameras/CameraTweaks.h"

#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace fennick::presentation {

void LockCameraY::Describe(TypeBuilder<LockCameraY>& type) {
    type.Namespace("Corvane.Misc.VirtualCameras").Base<CameraExtension>().Field("_yPosition", &LockCameraY::_yPosition);
}

void CameraKeyboardMovement::Describe(TypeBuilder<CameraKeyboardMovement>& type) {
    type.Field("moveSpeed", &CameraKeyboardMovement::moveSpeed).Field("boostCoef", &CameraKeyboardMovement::boostCoef);
}

void CameraKeyboardMovement::OnUpdate() {
    const Input& input = Input::Get();
    float speed = moveSpeed;
    // Holding both Shift keys boosts only once.
    if (input.GetKey(Key::LeftShift).isHeld || input.GetKey(Key::RightShift).isHeld) {
        speed *= boostCoef;
    }
    // At the default speed, a frame of 0.1 seconds moves 0.15 units along a fully pressed axis, or
    // 0.3 with Shift.
    const float step = speed * Time::Get().Delta();
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() +
                          Vector3(input.GetAxis("Horizontal") * step, 0, input.GetAxis("Vertical") * step));
}

} // namespace fennick::presentation
