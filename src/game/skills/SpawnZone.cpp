/*
 * Puts one scene object at a requested spot, switches it on or off, and tests points against its
 * collider.
 */
#include "game/skills/SpawnZone.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"

namespace fennick::game {

void SpawnZone::Describe(TypeBuilder<SpawnZone>& type) {
    type.Namespace("Corvane.Fennick.Skills")
        .Field("_collider", &SpawnZone::_collider)
        .Operation("HideZone", &SpawnZone::HideZone);
}

void SpawnZone::ShowZone(const Vector3& spawnPos, float size) {
    // The height is fixed whatever `spawnPos.y` holds: (3, 5, 7) puts the zone at (3, 0.2, 7).
    GetTransform().SetPosition({spawnPos.x, 0.2f, spawnPos.z});
    GetTransform().SetLocalScale(Vector3(size));
    Owner().SetActive(true);
}

void SpawnZone::HideZone() {
    Owner().SetActive(false);
}

bool SpawnZone::InZone(const Vector3& point) const {
    return _collider && _collider->WorldBounds().Contains(point);
}

} // namespace fennick::game
