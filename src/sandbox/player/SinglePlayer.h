#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// Marks the player's object and holds its health and side. The one enabled last is the player.
class SinglePlayer : public Component {
public:
    static void Describe(TypeBuilder<SinglePlayer>& type);

    /// The player enabled last, kept after it is disabled; empty when there never was one, or it is destroyed.
    static Handle<SinglePlayer> Instance() { return *_instance; }

    Handle<Damageable> GetDamageable() const { return _damageable; }

private:
    void OnEnable() override { *_instance = this; }

    Handle<Damageable> _damageable;

    static inline Static<Handle<SinglePlayer>> _instance;
};

} // namespace fennick::sandbox
