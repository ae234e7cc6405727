#pragma once

#include "engine/render/DebugDraw.h"
#include "engine/scene/Template.h"
#include "foundation/objects/TransformExtensions.h"
#include "sandbox/weapons/ProjectileBase.h"
#include "sandbox/weapons/WeaponBase.h"

#include <optional>

namespace fennick::sandbox {

/// Fires copies of its projectile `T` at the nearest living enemy in its life box, at most once a `ShotDelay`, while
/// it is shooting; `U` is the stats it reads. The first shot comes one `ShotDelay` after the start of use at the
/// earliest.
template <std::derived_from<ProjectileBase> T, std::derived_from<StatBase> U>
class ProjectileEmitWeapon : public WeaponBase {
public:
    static void Describe(TypeBuilder<ProjectileEmitWeapon>& type) {
        type.template Base<WeaponBase>()
            .Abstract()
            .Field("_template", &ProjectileEmitWeapon::_template)
            .Field("IsAutoShot", &ProjectileEmitWeapon::_isAutoShot)
            .Operation("RequestShot", &ProjectileEmitWeapon::RequestShot);
    }

    const Asset<T>& Template() const { return _template; }

    /// Whether it fires on its own in every physics step, or only on `RequestShot`.
    bool IsAutoShot() const { return _isAutoShot; }
    void SetAutoShot(bool isAutoShot) { _isAutoShot = isAutoShot; }

    /// Shooting, and not reloading.
    bool CanShot() const { return !_isReloading && IsShot(); }

    /// The last shot's direction.
    const Vector3& LastDirection() const { return _dir; }

    /// The stats of the attached spell.
    virtual const U& Stat() const = 0;

    const StatBase& BaseStats() const override { return Stat(); }
    int SetStartBulletCount() const override { return Stat().BulletCount(); }

    /// Fires now, if shooting is on and no reload runs; the reload starts either way.
    void RequestShot() {
        if (CanShot() && !_reloadRoutine.IsRunning()) {
            _reloadRoutine = StartRoutine(Reload());
            Shoot();
        }
    }

    /// A copy of the projectile at the weapon, at the top of the scene, turned along the direction on the ground;
    /// then one bullet less.
    virtual void Shot(Vector2 direction, Handle<Transform> target) {
        const Vector3 forward(direction.x, 0, direction.y);
        _dir = forward;
        T& projectile = Instantiate(*_template, {.position = GetTransform().Position(), .rotation = Quaternion()});
        Transform& transform = projectile.GetTransform();
        transform.SetLocalScale(transform.LocalScale() * Stat().ScaleMultiplay());
        transform.SetRotation(LookRotation(forward));
        projectile.InitBase(CurrentTeam(), std::shared_ptr<const StatBase>(SharedSpell(), &Stat()),
                            std::shared_ptr<const SpellDataBase<>>(SharedSpell(), AttachedSpell().Data()), target);
        OnEmitBullet(projectile);
        SetBulletCount(BulletCount() - 1);
    }

protected:
    virtual void OnEmitBullet(T& projectile) = 0;

    /// The projectile as the kind that this weapon fires. A template of any other kind throws an
    /// `InvalidOperationError`, for the weapon's template pairs it with the wrong projectile.
    template <std::derived_from<T> P>
    P& ProjectileAs(T& projectile) const {
        auto* wanted = dynamic_cast<P*>(&projectile);
        if (!wanted) {
            throw InvalidOperationError(
                fmt::format("{} fires {}, which is no {}", Label(), projectile.Label(), TypeOf<P>().FullName()));
        }
        return *wanted;
    }

    void OnStartUse_Internal() override { _reloadRoutine = StartRoutine(Reload()); }
    void OnStartShot() override {}
    void OnEndShot() override {}

    void OnEnable() override {
        // Deactivation ends the reload midway; a fresh one keeps the weapon from firing early or not at all.
        if (_isReloading && !_reloadRoutine.IsRunning()) {
            _reloadRoutine = StartRoutine(Reload());
        }
    }

    void OnDebugDraw(DebugDraw& draw) override { draw.Ray(GetTransform().Position(), _dir, {0, 0, 1, 1}); }

private:
    void OnPhysicsStep() override {
        if (_isAutoShot) {
            RequestShot();
        }
    }

    Routine Reload() {
        _isReloading = true;
        co_await Seconds(Stat().ShotDelay());
        _isReloading = false;
        _reloadRoutine = {};
    }

    void Shoot() {
        if (!_findEnemyFilter) {
            _findEnemyFilter.emplace().Where([this](Damageable& enemy) {
                return enemy.IsAlive() &&
                       Stat().LifeBox(GetTransform().Position()).Contains(enemy.GetTransform().Position());
            });
        }
        const Handle<Damageable> target = foundation::FindClosed(Damageable::GetAllEnemysOfTeam(CurrentTeam()),
                                                                 GetTransform().Position(), *_findEnemyFilter);
        if (!target) {
            return;
        }
        const Vector3 offset = target->GetTransform().Position() - GetTransform().Position();
        Shot(Normalized(Vector2(offset.x, offset.z)), target->GetTransform());
        InvokeShotEvent();
    }

    Asset<T> _template;
    bool _isReloading = false;
    RoutineHandle _reloadRoutine;
    bool _isAutoShot = true;
    std::optional<foundation::IterationFilter<Damageable>> _findEnemyFilter;
    Vector3 _dir;
};

} // namespace fennick::sandbox
