/*
 * Sets off the building's explosion on contact with the monster, whether the contact comes as a
 * collision or as a trigger.
 */
#include "game/city/Trap.h"

#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/city/Namespaces.h"
#include "game/monster/MonsterAI.h"

namespace fennick::game {

void Trap::Describe(TypeBuilder<Trap>& type) {
    type.Namespace(std::string(GridObjectsNamespace)).Base<Building>();
}

void Trap::Touch(const Collider& other) {
    const Handle<RigidBody> body = other.Body();
    // The monster is sought on the body's object, since the collider hit may sit on another.
    // Repeated touches are passed on; limiting them is left to the spawner.
    if (body && body->Owner().Find<MonsterAI>() && explosiveSpawner) {
        explosiveSpawner->SpawnExplosion();
    }
}

} // namespace fennick::game
