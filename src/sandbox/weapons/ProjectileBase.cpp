/*
 * Carries a fired projectile from launch to its end. InitBase hands over the side, stats, spell
 * and target, and until then the physics step and the trigger do nothing. After that the physics
 * step moves it through the derived MoveTick and tests its place against a box, while accepted
 * trigger contacts go to the derived OnEnterToTarget.
 */
#include "sandbox/weapons/ProjectileBase.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {

void ProjectileBase::Describe(TypeBuilder<ProjectileBase>& type) {
    type.Abstract().Field("Team", &ProjectileBase::Team).Field("_rb", &ProjectileBase::_rb);
}

const StatBase& ProjectileBase::Stat() const {
    if (!_stat) {
        throw InvalidOperationError(Label() + " has no stats: InitBase it first");
    }
    return *_stat;
}

void ProjectileBase::InitBase(Damageable::Team team, std::shared_ptr<const StatBase> stat,
                              std::shared_ptr<const SpellDataBase<>> spell, Handle<Transform> target) {
    Team = team;
    _stat = std::move(stat);
    _spellData = std::move(spell);
    _target = target;
    // Last, so that an override already finds the side, stats, spell and target in place.
    OnInitBase();
}

void ProjectileBase::ThrowWrongData(const TypeInfo& wanted) const {
    throw InvalidOperationError(fmt::format("{} was fired with {} data, but {} needs {}", Label(),
                                            DataKindName(SpellData()), Type().FullName(), wanted.FullName()));
}

Vector3 ProjectileBase::Position() const {
    return _rb ? _rb->Position() : GetTransform().Position();
}

void ProjectileBase::MoveBy(const Vector3& offset) {
    if (_rb) {
        _rb->MovePosition(_rb->Position() + offset);
    } else {
        GetTransform().SetPosition(GetTransform().Position() + offset);
    }
}

void ProjectileBase::OnCreate() {
    // A body set in the stored data wins over the one looked up.
    if (!_rb) {
        _rb = Owner().Find<RigidBody>();
    }
}

void ProjectileBase::OnFirstFrame() {
    _startPos = Position();
}

void ProjectileBase::OnPhysicsStep() {
    if (!_stat || Owner().IsDoomed()) {
        return;
    }
    _coveredDistance += MoveTick(Time::Get().Delta(), _stat->ShotSpeed());
    // The box stays centred on the start recorded in the first frame and doesn't travel along.
    if (!_stat->LifeBox(_startPos).Contains(Position())) {
        Destroy(Owner());
    }
}

void ProjectileBase::OnTriggerEnter(Collider& other) {
    if (!_stat) {
        return;
    }
    const Handle<Damageable> damageable = other.Owner().Find<Damageable>();
    // A Neitral projectile meets even Neitral targets, since the first test is enough; any other
    // ignores its own side.
    if (damageable && (Team == Damageable::Team::Neitral || damageable->CurrentTeam() != Team)) {
        OnEnterToTarget(*damageable);
    }
}

} // namespace fennick::sandbox
