/*
 * Pushes the object along its current forward vector each update, scaling the step by the frame
 * time so that speed does not depend on frame rate.
 */
#include "navigation/movement/MoveForward.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::navigation {

void MoveForward::Describe(TypeBuilder<MoveForward>& type) {
    type.Field("_speed", &MoveForward::_speed);
}

void MoveForward::OnUpdate() {
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + transform.Forward() * (_speed * Time::Get().Delta()));
}

} // namespace fennick::navigation
