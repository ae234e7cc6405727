#pragma once

#include "game/city/GridObject.h"
#include "game/damage/ExplosiveSpawner.h"
#include "game/damage/Health.h"
#include "game/damage/PhysicsDemolition.h"

#include <vector>

namespace fennick::game {

/// A building of the city: it has hit points, and once destroyed it breaks apart with a shake, an explosion and
/// civilians flung from it.
class Building : public GridObject {
public:
    static void Describe(TypeBuilder<Building>& type);

    /// Only the first call does anything.
    virtual void DestroyBuilding();

    void ActivateAllPhysics();
    void SpawnExplosionCivilians();

    /// Shows the fire when it is hidden.
    void ShowBurnFX();

    Health& GetHealth() const;
    Handle<ExplosiveSpawner> GetExplosiveSpawner() const { return explosiveSpawner; }

    bool IsKeyBuilding() const { return _isKeyBuilding; }
    void SetIsKeyBuilding(bool isKeyBuilding) { _isKeyBuilding = isKeyBuilding; }
    bool IsDestroyed() const { return _isDestroyed; }
    void SetIsDestroyed(bool isDestroyed) { _isDestroyed = isDestroyed; }
    const std::vector<Handle<PhysicsDemolition>>& DestroyableParts() const { return _destroyable; }

protected:
    Handle<ExplosiveSpawner> explosiveSpawner;

private:
    /// A key building stands out as a red box.
    void OnDebugDraw(DebugDraw& draw) override;

    Handle<SceneObject> burnFX;
    Handle<Health> health;
    std::vector<Handle<PhysicsDemolition>> _destroyable;
    Asset<SceneObject> _civilianExplosionTemplate;
    bool _isKeyBuilding = false;
    bool _isDestroyed = false;
};

/// A small building.
class House : public Building {};

/// A tall building.
class BigBuilding : public Building {
public:
    static void Describe(TypeBuilder<BigBuilding>& type);
};

/// One of the monster's targets; it hides some objects of its own when it falls.
class KeyBuilding : public Building {
public:
    static void Describe(TypeBuilder<KeyBuilding>& type);

    void DestroyBuilding() override;

private:
    std::vector<Handle<SceneObject>> _disableObjects;
};

} // namespace fennick::game
