#include "sandbox/enemies/Enemy.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace fennick::sandbox {

void Enemy::Describe(TypeBuilder<Enemy>& type) {
    type.Operation("Death", &Enemy::Death).Operation("Destroy", &Enemy::Destroy);
}

void Enemy::OnCreate() {
    _damagable = Owner().Find<Damageable>();
    _aiConfig = AIConfig::Instance();
    _collision = Owner().Find<Collider>();
    _rb = Owner().Find<RigidBody>();
}

void Enemy::OnEnable() {
    All().emplace_back(this);
    if (_damagable) {
        // One subscription, however often it is enabled.
        _damagable->OnHPChange.Remove({this, &Enemy::OnHPChange});
        _damagable->OnHPChange.Add({this, &Enemy::OnHPChange});
    }
}

void Enemy::OnDisable() {
    LeaveAll();
}

void Enemy::OnHPChange(int value) {
    if (value <= 0 && !_isDeadProgress) {
        DeathStep();
    }
}

void Enemy::Death(bool isAutoDestroy) {
    // A damageable raises its hit points of 0 before its death, so a death wired to this finds the corpse made
    // already; the timer starts all the same.
    if (!_isDeadProgress) {
        DeathStep();
    }
    if (isAutoDestroy && Owner().IsActiveInHierarchy()) {
        StartRoutine(CorpseTimer(_aiConfig->CorpseTime()));
    }
}

void Enemy::DeathStep() {
    _isDeadProgress = true;
    if (_collision) {
        _collision->SetEnabled(false);
    }
    if (_rb) {
        _rb->SetFrozen(Freeze::All);
    }
    Dead.Invoke(DeathState::Die);
    LeaveAll();
}

void Enemy::Destroy() {
    // Both the corpse timer and the death animation may get here.
    if (Owner().IsDoomed()) {
        return;
    }
    fennick::Destroy(Owner());
    Dead.Invoke(DeathState::Destroy);
    _isDeadProgress = false;
}

void Enemy::LeaveAll() {
    std::erase_if(All(), [this](const Handle<Enemy>& enemy) { return enemy.Get() == this; });
}

Routine Enemy::CorpseTimer(float seconds) {
    co_await Seconds(seconds);
    Destroy();
}

} // namespace fennick::sandbox
