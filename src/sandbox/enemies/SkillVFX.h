#pragma once

#include "engine/routines/Routine.h"
#include "sandbox/enemies/AIConfig.h"
#include "sandbox/enemies/Enemy.h"

namespace fennick::sandbox {

/// Shows an effect a moment after its enemy dies.
class SkillVFX final : public Component {
public:
    static void Describe(TypeBuilder<SkillVFX>& type);

private:
    void OnCreate() override;

    void OnDead(Enemy::DeathState state);
    Routine ShowLater(float seconds);

    Handle<Enemy> _enemy;
    Handle<SceneObject> _vfx;
    Asset<AIConfig> _config;
};

} // namespace fennick::sandbox
