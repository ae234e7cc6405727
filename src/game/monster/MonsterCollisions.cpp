/*
 * Turns contact with the monster into one effect, picked by the tag of the object that owns the
 * touched collider's rigid body. An enter passes through BeginTouch, which keeps a count per
 * collider in `_touching`, and goes on to an effect when the collider was not listed yet. An exit
 * lowers the count and removes the entry at zero, so that a later touch has its effect again.
 */
#include "game/monster/MonsterCollisions.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/city/Building.h"
#include "game/damage/DestroyableProp.h"
#include "game/damage/Health.h"
#include "game/damage/PhysicsDemolition.h"
#include "game/defenders/Squad.h"
#include "game/defenders/UnitAI.h"
#include "presentation/haptics/VibrationManager.h"

#include <algorithm>

namespace fennick::game {

void MonsterCollisions::OnTriggerEnter(Collider& other) {
    const Handle<RigidBody> body = other.Body();
    // The body is tested first, so a collider without one never gets into `_touching`.
    if (!body || !BeginTouch(other)) {
        return;
    }
    SceneObject& object = body->Owner();
    const std::string& tag = object.Tag();
    if (tag == "Building") {
        TouchBuilding(object);
    } else if (tag == "DestroyablePart") {
        if (const Handle<PhysicsDemolition> demolition = object.Find<PhysicsDemolition>()) {
            demolition->ActivatePhysics(true);
        }
    } else if (tag == "Unit") {
        TouchUnit(object);
    } else if (tag == "DestroyableProp") {
        if (const Handle<DestroyableProp> prop = object.Find<DestroyableProp>()) {
            prop->Affect(GetTransform());
        } else {
            Log::Error("DestroyableProp missed!");
        }
    }
}

void MonsterCollisions::OnTriggerExit(Collider& other) {
    const auto found = std::ranges::find(_touching, &other, [](const auto& entry) { return entry.first.Get(); });
    // If two of the monster's colliders meet the same thing, the count goes 1, 2; the first exit
    // leaves 1 and the second erases the entry. An exit without an entry, as after the sweep in
    // BeginTouch, is ignored.
    if (found != _touching.end() && --found->second == 0) {
        _touching.erase(found);
    }
}

bool MonsterCollisions::BeginTouch(Collider& other) {
    // A collider that is disabled or destroyed leaves without a word.
    std::erase_if(_touching, [](const auto& entry) { return !entry.first || !entry.first->IsLive(); });
    const auto found = std::ranges::find(_touching, &other, [](const auto& entry) { return entry.first.Get(); });
    if (found != _touching.end()) {
        ++found->second;
        return false;
    }
    _touching.emplace_back(other, 1);
    return true;
}

void MonsterCollisions::TouchBuilding(SceneObject& object) const {
    const Handle<Building> building = object.Find<Building>();
    // Key buildings do not fall to a mere touch.
    if (!building || building->IsKeyBuilding()) {
        return;
    }
    for (const Handle<PhysicsDemolition>& part : building->DestroyableParts()) {
        if (part) {
            part->ActivatePhysics(false);
        }
    }
    // The parts above are activated on every new touch, but the vibration and the flag come once
    // per building.
    if (!building->IsDestroyed()) {
        presentation::VibrationManager::Vibrate(HapticKind::MediumImpact);
        building->SetIsDestroyed(true);
    }
}

void MonsterCollisions::TouchUnit(SceneObject& object) const {
    const Handle<UnitAI> unit = object.Find<UnitAI>();
    if (!unit) {
        Log::Error("unitAI missed!");
        return;
    }
    Health& health = unit->GetHealth();
    // A unit already dead is left alone, so it is not dropped from its squad a second time.
    if (health.GetIsDead()) {
        return;
    }
    health.DealDamage(1);
    // Asked again because the damage may just have killed the unit; a survivor stays in its squad.
    if (health.GetIsDead()) {
        if (const Handle<Squad> squad = unit->GetSquad()) {
            squad->DropUnitOut(*unit);
        }
    }
}

} // namespace fennick::game
