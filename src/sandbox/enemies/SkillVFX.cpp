/*
 * Keeps an effect hidden from creation and shows it a configured delay after the enemy's death,
 * provided the owner is still active when the enemy dies.
 */
#include "sandbox/enemies/SkillVFX.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::sandbox {

void SkillVFX::Describe(TypeBuilder<SkillVFX>& type) {
    type.Field("_enemy", &SkillVFX::_enemy).Field("_vfx", &SkillVFX::_vfx);
}

void SkillVFX::OnCreate() {
    _config = AIConfig::Instance();
    _enemy->Dead.Add({this, &SkillVFX::OnDead});
    _vfx->SetActive(false);
}

void SkillVFX::OnDead(Enemy::DeathState state) {
    if (state == Enemy::DeathState::Die && Owner().IsActiveInHierarchy()) {
        StartRoutine(ShowLater(_config->StartSkillVFXDelay()));
    }
}

Routine SkillVFX::ShowLater(float seconds) {
    co_await Seconds(seconds);
    // The effect may have been destroyed during the delay.
    if (_vfx) {
        _vfx->SetActive(true);
    }
}

} // namespace fennick::sandbox
