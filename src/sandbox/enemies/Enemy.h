#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/Routine.h"
#include "sandbox/damage/Damageable.h"
#include "sandbox/enemies/AIConfig.h"

#include <vector>

namespace fennick::sandbox {

/// A foe of the player. When its damageable runs out of hit points it becomes a corpse: it stops colliding and
/// moving and leaves the list of the living, and something else lays it out and finally removes it.
class Enemy final : public Component {
public:
    enum class DeathState {
        /// It has just died.
        Die = 0,
        /// Its object is being removed.
        Destroy = 1,
    };

    static void Describe(TypeBuilder<Enemy>& type);

    /// The living enemies, in the order they were enabled.
    static std::vector<Handle<Enemy>>& All() { return *_all; }
    static void SetAll(std::vector<Handle<Enemy>> all) { *_all = std::move(all); }

    Handle<Damageable> Damagable() const { return _damagable; }
    bool IsDeadProgress() const { return _isDeadProgress; }

    /// Dies now, unless it is dying already; with `isAutoDestroy`, its object goes `CorpseTime` seconds later.
    void Death(bool isAutoDestroy);

    /// Removes its object.
    void Destroy();

    /// Whenever it strikes or shoots.
    Signal<> OnAttack;
    Signal<DeathState> Dead;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHPChange(int value);
    void DeathStep();
    void LeaveAll();
    Routine CorpseTimer(float seconds);

    Handle<Damageable> _damagable;
    Asset<AIConfig> _aiConfig;
    Handle<Collider> _collision;
    Handle<RigidBody> _rb;
    bool _isDeadProgress = false;

    static inline Static<std::vector<Handle<Enemy>>> _all;
};

} // namespace fennick::sandbox
