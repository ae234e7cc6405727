#pragma once

#include "game/damage/ExplosiveSpawner.h"

#include <vector>

namespace fennick::game {

/// An explosion, once, that hurts the first monster within its reach, such as a trap's or an explosive building's.
class HealthExplosiveSpawner : public ExplosiveSpawner {
public:
    static void Describe(TypeBuilder<HealthExplosiveSpawner>& type);

    void SpawnExplosion() override;

    bool IsExploded() const { return _isExploded; }

private:
    float _explosiveRadius = 2.4f;
    int _explosiveDamage = 10;
    Handle<SceneObject> _explosionEffect;
    std::vector<Handle<SceneObject>> _disableObjects;
    bool _destroyAfterExplode = false;
    float _destroyDelay = 0;
    bool _isExploded = false;
};

} // namespace fennick::game
