#pragma once

#include "game/city/Building.h"

namespace fennick::game {

/// A building that blows up when the monster touches it; with a `HealthExplosiveSpawner` it hurts the monster once.
class Trap : public Building {
public:
    static void Describe(TypeBuilder<Trap>& type);

private:
    void OnCollisionEnter(const Collision& collision) override { Touch(collision.other); }
    void OnTriggerEnter(Collider& other) override { Touch(other); }

    void Touch(const Collider& other);
};

} // namespace fennick::game
