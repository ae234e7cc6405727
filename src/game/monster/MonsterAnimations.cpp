/*
 * Reads the monster's action type after the frame's updates and plays the matching clip. The roar,
 * the win and the death each start once, guarded by a flag, and their callbacks carry the game on:
 * the roar's end sets the monster walking, the other two open the end popup.
 */
#include "game/monster/MonsterAnimations.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "game/flow/Game.h"
#include "game/monster/MonsterAI.h"
#include "game/screens/PopupsManager.h"

namespace fennick::game {

namespace {
/// How long the popups manager waits before it opens the end popup.
constexpr float PopupDelay = 0.01f;
} // namespace

void MonsterAnimations::Describe(TypeBuilder<MonsterAnimations>& type) {
    type.Base<presentation::AnimatorManager>()
        .Field("monsterAI", &MonsterAnimations::monsterAI)
        .Field("isWin", &MonsterAnimations::isWin)
        .Field("isDead", &MonsterAnimations::isDead);
}

void MonsterAnimations::OnLateUpdate() {
    switch (monsterAI->GetCurrentActionType()) {
    case MONSTER_ACTION_TYPE::APPEAR:
        // The state lasts for many frames, and without the flag the roar would be started anew on
        // each.
        if (!_hasRoared) {
            _hasRoared = true;
            PlayAnimationWithCallback("win", 0, {this, &MonsterAnimations::Appeared});
        }
        break;
    case MONSTER_ACTION_TYPE::MOVE:
        PlayAnimation("walk");
        break;
    case MONSTER_ACTION_TYPE::MONSTER_WIN:
        if (!isWin) {
            isWin = true;
            // The monster's win is the player's loss, hence false here and true after its death.
            PlayAnimationWithCallback("win", 0, [] { OpenEndPopup(false); }, true);
        }
        break;
    case MONSTER_ACTION_TYPE::DEATH:
        if (!isDead) {
            isDead = true;
            PlayAnimationWithCallback("dead", 0, [] { OpenEndPopup(true); });
        }
        break;
    // Attack clips are started by the monster itself, whose blows hang on their callbacks, so
    // nothing is played over them.
    case MONSTER_ACTION_TYPE::ATTACK:
        break;
    }
}

void MonsterAnimations::Appeared() {
    // Goes through the setter, so a monster killed during its roar stays dead.
    monsterAI->SetCurrentActionType(MONSTER_ACTION_TYPE::MOVE);
}

void MonsterAnimations::OpenEndPopup(bool isWin) {
    const Handle<Game> game = Game::Instance();
    if (!game) {
        return;
    }
    PopupsManager& popups = game->GetPopupsManager();
    popups.OpenPopup(isWin ? popups.WinPopup() : popups.LosePopup(), PopupDelay);
}

} // namespace fennick::game
