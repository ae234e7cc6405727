/*
 * Raises an event that scene data can wire up whenever a collider whose owner has the configured
 * tag enters the trigger.
 */
#include "playtest/TriggerRelay.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace fennick::playtest {

void TriggerRelay::Describe(TypeBuilder<TriggerRelay>& type) {
    type.Field("tag", &TriggerRelay::_tag).Field("Entered", &TriggerRelay::Entered);
}

void TriggerRelay::OnTriggerEnter(Collider& other) {
    if (other.Owner().Tag() == _tag) {
        Entered.Invoke();
    }
}

} // namespace fennick::playtest
