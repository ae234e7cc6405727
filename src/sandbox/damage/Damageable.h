#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/data/WiredEvent.h"
#include "engine/math/Vectors.h"
#include "engine/scene/Component.h"
#include "sandbox/damage/IDamageParameter.h"

#include <map>
#include <string_view>
#include <vector>

namespace fennick::sandbox {

class DamagablesEffect;

/// The hit points and the side of anything in the sandbox that can be hurt: the player, the enemies, a barrel.
/// Enabled ones stand in a registry by side, where targeting code looks for its enemies. Hits from its own side are
/// ignored, `Neitral` hits reach everyone, and it dies once, when a hit takes it to 0.
class Damageable : public Component {
public:
    enum class Team { Player, Enemy, Neitral };

    /// What scene data wires to a damageable.
    struct Events {
        static void Describe(TypeBuilder<Events>& type);

        WiredEvent<> OnDead;
        WiredEvent<> OnTakeDamage;
        /// Raised by `Heal`, before the hit points change.
        WiredEvent<> OnHeal;
    };

    /// The registry's callbacks, each with the damageable concerned.
    struct GlobalCallbacks {
        /// It was enabled, and entered the registry.
        Signal<Damageable&> OnCreate;
        /// It was disabled, and left the registry.
        Signal<Damageable&> OnDestroyed;
        /// It lost hit points.
        Signal<Damageable&> OnTakeDamageGlobal;
    };

    static constexpr std::string_view EnemyKillsAnalyticsKey = "Enemy Kills";

    static void Describe(TypeBuilder<Damageable>& type);

    /// Changing it leaves `HP` alone.
    virtual int MAXHp() const { return _maxHp; }
    virtual void SetMAXHp(int value);

    /// Setting it never goes above `MAXHp` or below 0, and an immortal one is always set to `MAXHp`. It never kills:
    /// only `DealDamage` does.
    virtual int HP() const { return _hp; }
    virtual void SetHP(int value);

    /// How the ragdoll's centre is thrown when this one dies. A `RagdollDirectionDamagableEffect` on its object
    /// sets it to the push of each hit that carries one.
    virtual Vector3 RagdollDir() const { return _ragdollDir; }
    virtual void SetRagdollDir(const Vector3& direction) { _ragdollDir = direction; }

    /// Setting it moves the damageable to the other side's list of the registry, enabled or not.
    virtual Team CurrentTeam() const { return _team; }
    virtual void SetCurrentTeam(Team team);

    virtual bool IsImmortal() const { return _isImmortal; }
    virtual void SetIsImmortal(bool isImmortal) { _isImmortal = isImmortal; }
    void SetImmortal(bool isImmortal) { _isImmortal = isImmortal; }

    virtual bool IsAlive() const { return _isAlive; }

    /// A hit of `value` points from `team`. It goes to the hit reactions on this object first, then costs hit points,
    /// and the one that reaches 0 kills.
    virtual void DealDamage(int value, Team team, const DamageParameters& damageParameters = {});

    /// Only from its own side. It does not bring the dead back.
    virtual void Heal(int value, Team team);

    /// Alive again, with full hit points, and nothing told.
    virtual void ResetHP();

    /// A `Neitral` hit of all its hit points. True only when that hit killed it.
    bool TryKill();

    /// `TryKill`, immortal or not; its immortality stays as it was.
    void ForceKill();

    /// For `Player` the enemies, for `Enemy` the players, for `Neitral` the players and then the enemies, each in
    /// the order they registered. Another value throws an `ArgumentOutOfRangeError`.
    static std::vector<Handle<Damageable>> GetAllEnemysOfTeam(Team team);

    /// The registered damageables of that side, in the order they registered.
    static std::vector<Handle<Damageable>> GetAll(Team team);

    static GlobalCallbacks& Global() { return _registry->callbacks; }

    /// With the new hit points.
    Signal<int> OnHPChange;
    /// With the new maximum less the old.
    Signal<int> MaxHPChanged;
    /// With the points lost.
    Signal<int> TakeDamage;
    /// With the amount healed, before it is applied.
    Signal<int> OnHeal;
    Signal<> OnDeath;
    Signal<Damageable&> OnDeathDamagable;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// At creation, once the hit points are full.
    virtual void OnAwake() {}

private:
    struct Registry {
        std::map<Team, std::vector<Handle<Damageable>>> lists;
        GlobalCallbacks callbacks;
    };

    void OnCreate() final;
    void OnDestroy() override;

    void Register(Team team);
    void Unregister();
    void Die();

    static std::vector<Handle<Damageable>> Registered(Team team);

    Team _team = Team::Player;
    bool _isImmortal = false;
    int _maxHp = 0;
    Events _events;
    bool _isAlive = true;
    /// Set while the death is being told, so that a listener's hit does not kill a second time.
    bool _isDying = false;
    int _hp = 0;
    Vector3 _ragdollDir{};
    std::vector<Handle<DamagablesEffect>> _damagablesEffects;

    static inline Static<Registry> _registry;
};

} // namespace fennick::sandbox
