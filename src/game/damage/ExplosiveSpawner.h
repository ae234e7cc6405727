#pragma once

#include "engine/scene/Component.h"

namespace fennick::game {

/// An explosion, once, that throws the loose pieces around it away from its epicentre.
class ExplosiveSpawner : public Component {
public:
    static void Describe(TypeBuilder<ExplosiveSpawner>& type);

    /// Only the first call does anything.
    virtual void SpawnExplosion();

    bool IsExplosiveSpawned() const { return isExplosiveSpawned; }

protected:
    Handle<Transform> spawnPosTrans;
    float explosiveRadius = 2.4f;
    bool isExplosiveSpawned = false;
};

} // namespace fennick::game
