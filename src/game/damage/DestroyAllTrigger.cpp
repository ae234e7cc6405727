/*
 * Destroys the object holding an entering collider if that collider has a body; bodiless colliders
 * and its own object are left alone.
 */
#include "game/damage/DestroyAllTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace fennick::game {

void DestroyAllTrigger::OnTriggerEnter(Collider& other) {
    if (other.Body() && &other.Owner() != &Owner()) {
        Destroy(other.Owner());
    }
}

} // namespace fennick::game
