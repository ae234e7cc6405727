/*
 * Holds an object's hit points, side and death, and keeps a shared registry of damageables by
 * side. A hit goes through `DealDamage`, which checks immortality and side, lets the effects
 * react, stores the points through `SetHP` and calls `Die` when none are left. Signals go out in
 * the middle of these steps, so a listener may call back in, and their order against the stored
 * values matters.
 */
#include "sandbox/damage/Damageable.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/guards/Exceptions.h"
#include "persistence/analytics/AnalyticsExtensions.h"
#include "persistence/analytics/VariableTracker.h"
#include "presentation/sound/SoundPlayer.h"
#include "sandbox/damage/DamagablesEffect.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace fennick::sandbox {

using persistence::VariableTracker;
using presentation::SoundPlayer;

void Damageable::Events::Describe(TypeBuilder<Events>& type) {
    type.Field("OnDead", &Events::OnDead).Field("OnTakeDamage", &Events::OnTakeDamage).Field("OnHeal", &Events::OnHeal);
}

void Damageable::Describe(TypeBuilder<Damageable>& type) {
    type.Attribute(persistence::TrackableAttribute(std::string(EnemyKillsAnalyticsKey)))
        .Field("_team", &Damageable::_team)
        .Field("_isImmortal", &Damageable::_isImmortal)
        .Field("_maxHp", &Damageable::_maxHp)
        .Field("_events", &Damageable::_events)
        .Operation("ResetHP", [](Damageable& damageable) { damageable.ResetHP(); })
        .Operation("ForceKill", &Damageable::ForceKill)
        .Operation<bool>("SetImmortal",
                         [](Damageable& damageable, bool isImmortal) { damageable.SetImmortal(isImmortal); });
}

void Damageable::OnCreate() {
    for (const Handle<DamagablesEffect>& effect : Owner().FindAll<DamagablesEffect>()) {
        _damagablesEffects.push_back(effect);
    }
    // Before `OnAwake`, so that a subclass's hook finds the object alive and with full points.
    ResetHP();
    OnAwake();
}

void Damageable::OnEnable() {
    // Registered before the signal, so that a listener already finds it in `GetAll`. `OnDisable`
    // likewise removes it before announcing it.
    Register(CurrentTeam());
    Global().OnCreate.Invoke(*this);
    VariableTracker::BindKey(EnemyKillsAnalyticsKey);
}

void Damageable::OnDisable() {
    Unregister();
    Global().OnDestroyed.Invoke(*this);
}

void Damageable::OnDestroy() {
    // A disabled one that changed sides went into the registry without being enabled.
    Unregister();
}

void Damageable::SetMAXHp(int value) {
    const int old = _maxHp;
    _maxHp = value;
    // Sends the difference: 10 to 15 gives 5, 10 to 6 gives -4. The current points stay as they
    // are, even above a lowered maximum.
    MaxHPChanged.Invoke(value - old);
}

void Damageable::SetHP(int value) {
    if (value == _hp) {
        return;
    }
    int target = std::min(value, _maxHp);
    // An immortal one ends at its maximum whatever the value: higher values were already capped
    // there, and the rest are raised to it.
    if (value <= _maxHp && IsImmortal()) {
        target = _maxHp;
    }
    target = std::max(target, 0);
    if (target < _hp) {
        // Sends the points really lost: with 3 left and a value of -2, the target is 0 and the
        // loss is 3. `_hp` isn't written yet, so these listeners still read the old points, while
        // those of `OnHPChange` read the new ones.
        TakeDamage.Invoke(_hp - target);
        Global().OnTakeDamageGlobal.Invoke(*this);
        _events.OnTakeDamage.Invoke();
    }
    _hp = target;
    OnHPChange.Invoke(target);
}

void Damageable::SetCurrentTeam(Team team) {
    if (team == _team) {
        return;
    }
    Unregister();
    Register(team);
    _team = team;
}

void Damageable::DealDamage(int value, Team team, const DamageParameters& damageParameters) {
    if (IsImmortal()) {
        return;
    }
    // A `Neitral` hit hurts every side, its own included; other sides can't hurt themselves.
    if (team != Team::Neitral && team == _team) {
        return;
    }
    if (CurrentTeam() == Team::Enemy) {
        SoundPlayer::PlaySoundFx("EnemyHit");
    }
    for (const Handle<DamagablesEffect>& effect : _damagablesEffects) {
        if (effect) {
            effect->TakeDamage(value, team, damageParameters);
        }
    }
    // In a wider type, so that no value overflows.
    const long long left = static_cast<long long>(HP()) - value;
    // For example, 10 points and a damage of -2147483648 give 2147483658, which is cut to
    // 2147483647 before the cast.
    SetHP(static_cast<int>(
        std::clamp<long long>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    // The points are read back, because a listener of `SetHP` may have healed it in the meantime.
    // One already dead or dying takes the hit but doesn't die again.
    if (HP() != 0 || !IsAlive() || _isDying) {
        return;
    }
    Die();
}

void Damageable::Die() {
    // The death's listeners may hit it again, as two barrels that blow each other up do; they see it alive still,
    // and it dies no second time.
    _isDying = true;
    // A destructor, so the flags are settled even if a listener throws. It runs after the signals,
    // so a `ResetHP` from one of them doesn't leave it alive.
    struct Finish {
        Damageable& damageable;
        ~Finish() {
            damageable._isAlive = false;
            damageable._isDying = false;
        }
    } finish{*this};
    if (CurrentTeam() == Team::Enemy) {
        SoundPlayer::PlaySoundFx("EnemyDie");
        VariableTracker::AddValue(EnemyKillsAnalyticsKey, 1);
    }
    OnDeath.Invoke();
    _events.OnDead.Invoke();
    OnDeathDamagable.Invoke(*this);
}

void Damageable::Heal(int value, Team team) {
    if (team != _team) {
        return;
    }
    // Raised before the points change and with the full amount asked for: at 8 of 10 points, a
    // heal of 5 announces 5 and adds 2.
    OnHeal.Invoke(value);
    _events.OnHeal.Invoke();
    const long long healed = static_cast<long long>(HP()) + value;
    SetHP(static_cast<int>(
        std::clamp<long long>(healed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void Damageable::ResetHP() {
    _isAlive = true;
    _hp = _maxHp;
}

bool Damageable::TryKill() {
    const bool wasAlive = IsAlive();
    // Exactly the points left, from a side that gets past the side check. An immortal one ignores
    // it, so the result is false.
    DealDamage(HP(), Team::Neitral, {});
    return wasAlive && !IsAlive();
}

void Damageable::ForceKill() {
    const bool wasImmortal = IsImmortal();
    SetIsImmortal(false);
    // Gives the immortality back on the way out, also when a death listener throws.
    struct Restore {
        Damageable& damageable;
        bool isImmortal;
        ~Restore() { damageable.SetIsImmortal(isImmortal); }
    } restore{*this, wasImmortal};
    TryKill();
}

void Damageable::Register(Team team) {
    std::vector<Handle<Damageable>>& list = _registry->lists[team];
    const auto isThis = [this](const Handle<Damageable>& entry) { return entry.Id() == Id(); };
    // Keeps one entry per damageable: enabling one that changed sides while disabled registers it
    // a second time.
    if (std::ranges::none_of(list, isThis)) {
        list.emplace_back(this);
    }
}

void Damageable::Unregister() {
    if (Registry* registry = _registry.Find()) {
        // Searches every side's list, so it doesn't depend on `_team` matching the list the entry
        // is in.
        for (auto& [team, list] : registry->lists) {
            std::erase_if(list, [this](const Handle<Damageable>& entry) { return entry.Id() == Id(); });
        }
    }
}

std::vector<Handle<Damageable>> Damageable::Registered(Team team) {
    const auto found = _registry->lists.find(team);
    if (found == _registry->lists.end()) {
        return {};
    }
    // A damageable that never came to life leaves no word when it is destroyed.
    std::erase_if(found->second, [](const Handle<Damageable>& entry) { return !entry; });
    return found->second;
}

std::vector<Handle<Damageable>> Damageable::GetAll(Team team) {
    return Registered(team);
}

std::vector<Handle<Damageable>> Damageable::GetAllEnemysOfTeam(Team team) {
    switch (team) {
    case Team::Player:
        return Registered(Team::Enemy);
    case Team::Enemy:
        return Registered(Team::Player);
    // Neutrals count both other sides as enemies, but no side gets the neutrals in its own answer.
    case Team::Neitral: {
        std::vector<Handle<Damageable>> all = Registered(Team::Player);
        const std::vector<Handle<Damageable>> enemies = Registered(Team::Enemy);
        all.insert(all.end(), enemies.begin(), enemies.end());
        return all;
    }
    }
    throw foundation::ArgumentOutOfRangeError(
        "team", fmt::format("argument out of range; actual value was {}", static_cast<int>(team)));
}

} // namespace fennick::sandbox
