/*
 * Each frame the action type decides whether the monster stands or takes a movement step, and the
 * move type decides what it heads for. A step without a path chooses a target, one within range
 * begins a swing, and one on the way looks for squads now and then. Swings then drive themselves
 * through the animation's callbacks: the blow lands partway through the clip, and its end starts
 * the next swing or gives the target up. Giving up clears the moving flag, which sends the next
 * step back to choosing a target.
 */
#include "game/monster/MonsterAI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/navmesh/Navigation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/channel/EventManager.h"
#include "game/city/Building.h"
#include "game/damage/Health.h"
#include "game/defenders/Squad.h"
#include "game/defenders/UnitsSpawner.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/monster/MonsterAnimations.h"

namespace fennick::game {

namespace {
/// Every blow of a swing lands this far into its clip.
constexpr float HitTime = 0.5f;
} // namespace

using events::EventManager;
using events::LevelEnum;

void MonsterAI::Describe(TypeBuilder<MonsterAI>& type) {
    type.Field("agent", &MonsterAI::agent)
        .Field("health", &MonsterAI::health)
        .Field("monsterAnimations", &MonsterAI::monsterAnimations)
        .Field("shootPointTrans", &MonsterAI::shootPointTrans)
        .Field("moveType", &MonsterAI::moveType)
        .Field("distToStop", &MonsterAI::distToStop)
        .Field("damage", &MonsterAI::damage)
        .Field("unitsPerHitCount", &MonsterAI::unitsPerHitCount)
        .Field("checkUnitsTime", &MonsterAI::checkUnitsTime)
        .Field("actionType", &MonsterAI::actionType)
        .Field("BloodEffect", &MonsterAI::_bloodEffect);
}

Health& MonsterAI::GetHealth() const {
    return *health;
}

void MonsterAI::SetKeyBuildings(std::span<const Handle<Building>> buildings) {
    keyBuildings.assign(buildings.begin(), buildings.end());
}

void MonsterAI::SetCurrentActionType(MONSTER_ACTION_TYPE type) {
    // Health running out is written to the field directly, so this guard only has to keep later
    // requests from undoing it.
    if (type != actionType && actionType != MONSTER_ACTION_TYPE::DEATH) {
        actionType = type;
    }
}

Transform& MonsterAI::GetShootPointTransform() const {
    return shootPointTrans ? *shootPointTrans : GetTransform();
}

Vector3 MonsterAI::TargetPos() const {
    return keyBuildings.at(0)->GetTransform().Position();
}

void MonsterAI::OnFirstFrame() {
    movePath = {};
    checkUnitsTimer.ChangeInitTime(checkUnitsTime);
    if (const Handle<Game> game = Game::Instance()) {
        if (const Handle<presentation::VirtualCameraFollowTargetSetter> setter = game->CameraTargetSetter()) {
            setter->SetTarget(GetTransform(), true);
        }
        // Other move types start with whatever list was handed in through the setter.
        if (moveType == MONSTER_MOVE_TYPE::KEY_BUILDINGS) {
            if (const Handle<Level> level = game->GetCurrentLevel()) {
                SetKeyBuildings(level->KeyBuildings());
            }
        }
    }
}

void MonsterAI::OnUpdate() {
    if (health->GetIsDead()) {
        actionType = MONSTER_ACTION_TYPE::DEATH;
        EventManager::Invoke(LevelEnum::EndLevel);
    }
    switch (actionType) {
    // Appearing holds the monster in place until the animations report the end of the roar and
    // switch it to moving.
    case MONSTER_ACTION_TYPE::APPEAR:
    case MONSTER_ACTION_TYPE::DEATH:
        Stop();
        break;
    case MONSTER_ACTION_TYPE::MOVE:
    case MONSTER_ACTION_TYPE::ATTACK:
        MovementStep();
        break;
    case MONSTER_ACTION_TYPE::MONSTER_WIN:
        Stop();
        // Refilled on each frame of the win, since the check at the top would otherwise turn a
        // worn-down winner into a dead one.
        health->Restore(health->GetMaxValue());
        EventManager::Invoke(LevelEnum::EndLevel);
        break;
    }
}

void MonsterAI::Stop() {
    agent->Halt();
    agent->SetStopped(true);
}

void MonsterAI::MovementStep() {
    if (!agent->IsOnMesh()) {
        Log::Warning("The monster is off the navigation mesh: is the level's mesh missing?");
        return;
    }
    // Also the retry: when no path is found the flag stays false, and the next frame chooses
    // again.
    if (!isMove) {
        ChooseTarget();
        return;
    }
    // With the default of 4.8, a remaining distance of 4.7 counts as arrived and 4.8 does not.
    if (agent->RemainingDistance() < distToStop) {
        ReachTarget();
        return;
    }
    if (moveType == MONSTER_MOVE_TYPE::MOVE_TO_UNITS) {
        // The squad went while the monster was walking to it, so the next step picks a building
        // again.
        if (!targetAttackSquad) {
            isMove = false;
            moveType = MONSTER_MOVE_TYPE::KEY_BUILDINGS;
        }
        return;
    }
    // Counts only on frames spent walking towards something other than a squad. With the default
    // of 4, that is a search about every four seconds of such walking.
    checkUnitsTimer.Update(Time::Get().Delta());
    if (checkUnitsTimer.IsFinish()) {
        CheckForSquads();
        checkUnitsTimer.Reload();
    }
}

void MonsterAI::ReachTarget() {
    switch (moveType) {
    case MONSTER_MOVE_TYPE::MOVE_TO_UNITS: {
        if (!targetAttackSquad) {
            isMove = false;
            moveType = MONSTER_MOVE_TYPE::KEY_BUILDINGS;
            return;
        }
        Stop();
        // This is reached on every frame spent in range. Without the return, each frame would
        // begin a new chain and cancel the one before it, so no blow would land.
        if (actionType == MONSTER_ACTION_TYPE::ATTACK) {
            return;
        }
        // Turned about the vertical only, so that a giant never leans towards the ground.
        Vector3 toSquad = targetAttackSquad->GetTransform().Position() - GetTransform().Position();
        toSquad.y = 0;
        // A squad straight above or below leaves no horizontal direction to normalize, and the
        // monster keeps its facing.
        if (SqrLength(toSquad) > 0) {
            GetTransform().SetRotation(LookRotation(Normalized(toSquad)));
        }
        SetCurrentActionType(MONSTER_ACTION_TYPE::ATTACK);
        // Counted up before it is passed on: with the counter at 4, this chain runs as 5, and
        // callbacks still pending from chain 4 no longer match.
        SwingAtSquad(++swingChain);
        return;
    }
    case MONSTER_MOVE_TYPE::KEY_BUILDINGS:
        if (keyBuildings.empty()) {
            return;
        }
        Stop();
        if (actionType == MONSTER_ACTION_TYPE::ATTACK) {
            return;
        }
        SetCurrentActionType(MONSTER_ACTION_TYPE::ATTACK);
        StartFirstBuildingSwing();
        return;
    // These have nothing to attack, so arriving only asks for the next target.
    case MONSTER_MOVE_TYPE::STAND:
    case MONSTER_MOVE_TYPE::RANDOM_TILE:
        isMove = false;
        return;
    }
}

void MonsterAI::ChooseTarget() {
    // Standing still has no target of its own, and so makes for the world's origin, as it always has.
    Vector3 target;
    // An empty list means every key building has been dealt with, which is the monster's win.
    if (moveType == MONSTER_MOVE_TYPE::KEY_BUILDINGS) {
        if (keyBuildings.empty()) {
            SetCurrentActionType(MONSTER_ACTION_TYPE::MONSTER_WIN);
            return;
        }
        if (!keyBuildings.front()) {
            return;
        }
        target = keyBuildings.front()->GetTransform().Position();
    } else if (moveType == MONSTER_MOVE_TYPE::RANDOM_TILE) {
        if (const Handle<Game> game = Game::Instance(); game && game->GetCurrentLevel()) {
            target = game->GetCurrentLevel()->GetRandomGridAvailableNodePoint();
        }
    }
    if (!Navigation::Get().FindPath(GetTransform().Position(), target, movePath, agent->Kind())) {
        return;
    }
    // Arriving at a target stops the agent, so it has to be released before it can follow the new
    // path.
    agent->SetStopped(false);
    agent->FindPath(target, movePath);
    agent->SetPath(movePath);
    // Leaving the attack state here is what lets the next arrival begin a swing, since arriving
    // while attacking does nothing.
    SetCurrentActionType(MONSTER_ACTION_TYPE::MOVE);
    isMove = true;
}

void MonsterAI::CheckForSquads() {
    const Handle<Game> game = Game::Instance();
    const Handle<Level> level = game ? game->GetCurrentLevel() : nullptr;
    if (!level) {
        Log::Error("Level missing!");
        return;
    }
    const Handle<UnitsSpawner> spawner = level->UnitsSpawner();
    if (!spawner) {
        return;
    }
    const auto& squads = spawner->Squads();
    if (squads.empty() || !squads.front()) {
        return;
    }
    const Handle<Squad> squad = squads.front();
    const Vector3 target = squad->GetTransform().Position();
    // The target and move type change only once a path is found, so a squad that can't be reached
    // does not become the target.
    if (!Navigation::Get().FindPath(GetTransform().Position(), target, movePath, agent->Kind())) {
        return;
    }
    agent->SetStopped(false);
    agent->FindPath(target, movePath);
    agent->SetPath(movePath);
    targetAttackSquad = squad;
    moveType = MONSTER_MOVE_TYPE::MOVE_TO_UNITS;
    isMove = true;
}

// The first callback deals the blow, the second runs when the clip ends and decides on another
// swing. Both carry the chain number, so a chain that has been replaced goes quiet at either
// point.
void MonsterAI::SwingAtSquad(int chain) {
    monsterAnimations->PlayAnimationWithCustomCallbackInTime("attack1", 0, HitTime,
                                                             {this,
                                                              [this, chain] {
                                                                  if (chain == swingChain) {
                                                                      HitSquad();
                                                                  }
                                                              }},
                                                             {this, [this, chain] { AttackSquadStep(chain); }}, true);
}

void MonsterAI::HitSquad() {
    // A squad that went during the swing takes nothing.
    if (targetAttackSquad) {
        targetAttackSquad->DealDamageToUnits(unitsPerHitCount, damage);
    }
}

void MonsterAI::AttackSquadStep(int chain) {
    if (chain != swingChain) {
        return;
    }
    // A dead monster starts no further swing.
    if (actionType != MONSTER_ACTION_TYPE::DEATH && targetAttackSquad && targetAttackSquad->GetAliveUnitsCount() != 0) {
        SwingAtSquad(chain);
        return;
    }
    // The action type is still attacking at this point. Choosing the next target changes it to
    // moving, or to a win if no building is left.
    isMove = false;
    moveType = MONSTER_MOVE_TYPE::KEY_BUILDINGS;
}

// Opens the attack on a building with "attack1", and is the one swing that shows the burning. It
// never destroys the building: if this blow uses up its health, the next swing's blow finds it
// dead and brings it down.
void MonsterAI::StartFirstBuildingSwing() {
    // The callback keeps this handle, so the blow goes to the building the swing began at, and to
    // nothing if that one has gone.
    const Handle<Building> building = keyBuildings.front();
    const int chain = ++swingChain;
    monsterAnimations->PlayAnimationWithCustomCallbackInTime("attack1", 0, HitTime,
                                                             {this,
                                                              [this, building, chain] {
                                                                  if (building && chain == swingChain) {
                                                                      building->GetHealth().DealDamage(damage);
                                                                      building->ShowBurnFX();
                                                                  }
                                                              }},
                                                             {this, [this, chain] { AttackKeyBuilding(chain); }}, true);
}

void MonsterAI::AttackKeyBuilding(int chain) {
    // A death during the last swing ends the chain here, because the state is then no longer
    // attacking.
    if (chain != swingChain || actionType != MONSTER_ACTION_TYPE::ATTACK || keyBuildings.empty()) {
        return;
    }
    // The opening swing leaves the counter at 0, so the clips run "attack1", then "attack2",
    // "attack3" and "specialattack" for 1 to 3. The fourth call plays "attack1" and returns the
    // counter to 0, after which "attack2" follows again.
    ++buildingHitCounter;
    const Handle<Building> building = keyBuildings.front();
    std::string clip;
    switch (buildingHitCounter) {
    case 1:
        clip = "attack2";
        break;
    case 2:
        clip = "attack3";
        break;
    case 3:
        clip = "specialattack";
        break;
    default:
        clip = "attack1";
        buildingHitCounter = 0;
        break;
    }
    monsterAnimations->PlayAnimationWithCustomCallbackInTime(
        clip, 0, HitTime,
        {this,
         [this, building, chain] {
             if (building && chain == swingChain) {
                 Health& buildingHealth = building->GetHealth();
                 buildingHealth.DealDamage(damage);
                 // The building falls at the moment of the blow, but stays at the front of the
                 // list until the clip has ended.
                 if (buildingHealth.GetIsDead()) {
                     building->DestroyBuilding();
                 }
             }
         }},
        {this, [this, building, chain] { FinishBuildingSwing(building, chain); }}, true);
}

// Repeats the swing while the building stands. Once it is dead or gone, drops it from the list and
// frees the monster to choose the next one.
void MonsterAI::FinishBuildingSwing(Handle<Building> building, int chain) {
    if (chain != swingChain) {
        return;
    }
    if (building && !building->GetHealth().GetIsDead()) {
        AttackKeyBuilding(chain);
        return;
    }
    isMove = false;
    if (!keyBuildings.empty()) {
        // The front entry is the building just attacked, as this chain is still the current one.
        keyBuildings.erase(keyBuildings.begin());
    }
    // The next building starts the cycle of clips afresh.
    buildingHitCounter = 0;
    SetCurrentActionType(MONSTER_ACTION_TYPE::MOVE);
    // Sent last, so that a listener reading the list finds the fallen building already removed.
    EventManager::Invoke(LevelEnum::KeyBuildingDestroyed);
}

} // namespace fennick::game
