#pragma once

#include "presentation/animation/AnimatorManager.h"

namespace fennick::game {

class MonsterAI;

/// Plays the monster's states for what it is doing, and opens the level's end popup once its last clip has run.
class MonsterAnimations final : public presentation::AnimatorManager {
public:
    static void Describe(TypeBuilder<MonsterAnimations>& type);

    bool IsWin() const { return isWin; }
    bool IsDead() const { return isDead; }

private:
    void OnLateUpdate() override;

    void Appeared();
    static void OpenEndPopup(bool isWin);

    Handle<MonsterAI> monsterAI;
    bool isWin = false;
    bool isDead = false;
    bool _hasRoared = false;
};

} // namespace fennick::game
