/*
 * Breaks a building apart when told to, and marks it so that a second call does nothing.
 * DestroyBuilding hides the fire, vibrates, releases the parts to physics, sets off the explosion
 * and throws out the civilians, passing over fire, parts, spawner or civilians that are not set.
 * KeyBuilding runs all that first and then hides its own objects. The hit points are only handed
 * out here; deciding that they have run out is left to the caller.
 */
#include "game/city/Building.h"

#include "engine/core/Errors.h"
#include "engine/data/References.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/city/Namespaces.h"
#include "game/damage/CivilianExplosionEffect.h"
#include "presentation/haptics/VibrationManager.h"

namespace fennick::game {

namespace {

/// Longer than the figures themselves stay.
constexpr float CiviliansLifetime = 6;

} // namespace

void Building::Describe(TypeBuilder<Building>& type) {
    type.Namespace(std::string(GridObjectsNamespace))
        .Base<GridObject>()
        .Field("burnFX", &Building::burnFX)
        .Field("health", &Building::health)
        .Field("_destroyable", &Building::_destroyable)
        .Field("explosiveSpawner", &Building::explosiveSpawner)
        .Field("_civilianExplosionTemplate", &Building::_civilianExplosionTemplate)
        .Field("IsKeyBuilding", &Building::_isKeyBuilding)
        .Field("IsDestroyed", &Building::_isDestroyed)
        .Operation("DestroyBuilding", &Building::DestroyBuilding)
        .Operation("ShowBurnFX", &Building::ShowBurnFX);
}

// Only this getter insists on a health component; destruction works without one.
Health& Building::GetHealth() const {
    if (!health) {
        throw NullReferenceError(fmt::format("{} has no health", Owner().Name()));
    }
    return *health;
}

void Building::DestroyBuilding() {
    // SetIsDestroyed(true) closes this gate too, without any of the effects, and setting it back
    // to false lets the building break again.
    if (_isDestroyed) {
        return;
    }
    if (burnFX) {
        burnFX->SetActive(false);
    }
    presentation::VibrationManager::Vibrate(HapticKind::HeavyImpact);
    ActivateAllPhysics();
    if (explosiveSpawner) {
        explosiveSpawner->SpawnExplosion();
    }
    SpawnExplosionCivilians();
    // Set last, so IsDestroyed() still answers false to anything the steps above call.
    _isDestroyed = true;
}

void Building::ActivateAllPhysics() {
    for (const Handle<PhysicsDemolition>& part : _destroyable) {
        // Empty entries in the list are allowed and skipped.
        if (part) {
            part->ActivatePhysics(false);
        }
    }
}

void Building::SpawnExplosionCivilians() {
    if (!_civilianExplosionTemplate) {
        return;
    }
    // Beside the building, so that they go with the level; the figures go by themselves, and their holder after.
    const Vector3 position = GetTransform().Position();
    SceneObject& civilians =
        Instantiate(*_civilianExplosionTemplate,
                    {.parent = Owner().Parent(), .position = position + Axis::Up, .rotation = Quaternion(1, 0, 0, 0)});
    if (const Handle<CivilianExplosionEffect> effect = civilians.Find<CivilianExplosionEffect>()) {
        // The blast gets the building's own position, one step of Axis::Up below the holder.
        effect->Explode(position);
    }
    // The holder goes even when it carries no effect.
    DestroyAfter(civilians, CiviliansLifetime);
}

void Building::ShowBurnFX() {
    // A fire that is already burning is not activated a second time.
    if (burnFX && !burnFX->IsActive()) {
        burnFX->SetActive(true);
    }
}

void Building::OnDebugDraw(DebugDraw& draw) {
    if (_isKeyBuilding) {
        draw.Box(GetTransform().Position() + Vector3(0, 4, 0), {4, 8, 4}, Color(1, 0, 0, 0.8f));
    }
}

void BigBuilding::Describe(TypeBuilder<BigBuilding>& type) {
    type.Namespace(std::string(GridObjectsNamespace)).Base<Building>();
}

void KeyBuilding::Describe(TypeBuilder<KeyBuilding>& type) {
    type.Namespace(std::string(GridObjectsNamespace))
        .Base<Building>()
        .Field("_disableObjects", &KeyBuilding::_disableObjects);
}

void KeyBuilding::DestroyBuilding() {
    // Read before the base call, which sets the flag. Read afterwards it would be true on the
    // first call as well, and the objects would never be hidden.
    const bool wasDestroyed = IsDestroyed();
    Building::DestroyBuilding();
    if (wasDestroyed) {
        return;
    }
    for (const Handle<SceneObject>& object : _disableObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
}

} // namespace fennick::game
