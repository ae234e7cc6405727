#pragma once

#include "presentation/animation/AnimatorManager.h"

namespace fennick::game {

class UnitAI;

/// Plays a soldier's "Run", "Attack" and "Death" by what its squad is doing, and turns it to face the monster.
class UnitAnimations final : public presentation::AnimatorManager {
public:
    static void Describe(TypeBuilder<UnitAnimations>& type);

    void PlayDeathAnimation();

    /// Looks along the direction from the unit to the target.
    void RotateToTarget(const Transform& target);

private:
    void OnUpdate() override;

    Handle<UnitAI> unitAI;
    /// Not used.
    bool rotateTween = false;
};

} // namespace fennick::game
