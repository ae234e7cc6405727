/*
 * Flies a helicopter through three states: a fast approach, an attack in bursts and the flight
 * back to its spawn position, where it destroys itself. OnUpdate picks the work by
 * currentActionType; MoveToMonster switches to the attack when close enough, and the spent shot
 * total switches to departure. Movement goes through MoveToPosition, with isMove telling whether a
 * path is being followed. Hits are dealt by a callback when the bullet lands, not at the moment of
 * firing.
 */
#include "game/defenders/HelicopterAI.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/defenders/CurrentMonster.h"
#include "game/defenders/Firearms.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "presentation/effects/ParticleManager.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::game {

namespace {

// Height is left out, as the helicopter flies above what it measures to.
float HorizontalDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

/// Where the helicopter came from, to fly back out there.
Vector3 HelicopterSpawnPosition() {
    const Handle<Game> game = Game::Instance();
    const Handle<Level> level = game ? game->GetCurrentLevel() : Handle<Level>();
    return level ? level->GetHelicopterSpawnPosition() : Vector3{};
}

} // namespace

void HelicopterAI::Describe(TypeBuilder<HelicopterAI>& type) {
    type.Field("agent", &HelicopterAI::agent)
        .Field("firearms", &HelicopterAI::firearms)
        .Field("liveDuration", &HelicopterAI::liveDuration)
        .Field("flyAccDistance", &HelicopterAI::flyAccDistance)
        .Field("startAttackDistance", &HelicopterAI::startAttackDistance)
        .Field("maxAttackDistance", &HelicopterAI::maxAttackDistance)
        .Field("betweenAttacksDelay", &HelicopterAI::betweenAttacksDelay)
        .Field("shotsPerAttackCount", &HelicopterAI::shotsPerAttackCount)
        .Field("shotsDelay", &HelicopterAI::shotsDelay)
        .Field("maxShotsCount", &HelicopterAI::maxShotsCount)
        .Field("damage", &HelicopterAI::damage)
        .Field("currentActionType", &HelicopterAI::currentActionType)
        .Field("initSpeed", &HelicopterAI::initSpeed)
        .Field("initAcc", &HelicopterAI::initAcc)
        .Field("appearSpeed", &HelicopterAI::appearSpeed)
        .Field("appearAcc", &HelicopterAI::appearAcc)
        .Field("initAgentAngularSpeed", &HelicopterAI::initAgentAngularSpeed)
        .Operation("StopMove", &HelicopterAI::StopMove)
        .Operation("EnableAgentRotation", &HelicopterAI::EnableAgentRotation)
        .Operation("DisableAgentRotation", &HelicopterAI::DisableAgentRotation);
}

void HelicopterAI::OnEnable() {
    presentation::SoundPlayer::PlayLoopFX(RotorSound);
}

void HelicopterAI::OnDisable() {
    // One loop sounds for all the helicopters in the air, so the last to go stops it.
    const auto helicopters = World::Get().FindAll<HelicopterAI>();
    // This helicopter is left out of the test, so the result does not depend on whether it still
    // counts as live while being disabled.
    if (std::ranges::none_of(helicopters, [this](const Handle<HelicopterAI>& other) {
            return other.Get() != this && other->IsLive();
        })) {
        presentation::SoundPlayer::StopLoopFX(RotorSound);
    }
}

void HelicopterAI::OnFirstFrame() {
    // The agent's own values are read before the approach changes them; they replace whatever the
    // data gave and are what later calls restore.
    initAcc = agent->Acceleration();
    initSpeed = agent->Speed();
    initAgentAngularSpeed = agent->TurnSpeed();
    dissappearAction = {this, [this] { Destroy(Owner()); }};
    movePath = {};
    liveDurationTimer.ChangeInitTime(liveDuration);
    attackTimer.ChangeInitTime(betweenAttacksDelay);
}

void HelicopterAI::OnUpdate() {
    const Handle<MonsterAI> monster = CurrentMonster();
    if (!monster) {
        return;
    }
    attackTimer.Update(Time::Get().Delta());
    switch (currentActionType) {
    case HELICOPTER_ACTION_TYPE::APPEAR: {
        const float distance = HorizontalDistance(GetTransform().Position(), MonsterBody(*monster).Position());
        float speed = appearSpeed;
        // With flyAccDistance at 19, a helicopter 25 units away flies at appearSpeed, and one 18
        // units away has dropped to initSpeed.
        if (distance > flyAccDistance) {
            agent->SetAcceleration(appearAcc);
            agent->SetSpeed(appearSpeed);
        } else {
            // Done once, on entering the slower zone. StopMove also clears isMove, so the
            // MoveToMonster call below plans a new path at initSpeed in the same frame. Without
            // the flag the helicopter would be halted again every frame.
            if (!isAppeared) {
                agent->SetAcceleration(initAcc);
                StopMove();
                isAppeared = true;
            }
            speed = initSpeed;
        }
        MoveToMonster(*monster, speed);
        break;
    }
    case HELICOPTER_ACTION_TYPE::ATTACK_MONSTER:
        if (allShotsCount >= maxShotsCount) {
            SetCurrentActionType(HELICOPTER_ACTION_TYPE::DISSAPPEAR);
        }
        MoveToMonster(*monster, initSpeed);
        AttackMonster(*monster);
        break;
    case HELICOPTER_ACTION_TYPE::DISSAPPEAR:
        // The spawn position stays the same, so after one successful search the later calls only
        // test for arrival. The -1 selects initSpeed.
        MoveToPosition(HelicopterSpawnPosition(), dissappearAction, false, -1);
        break;
    }
}

void HelicopterAI::SetCurrentActionType(HELICOPTER_ACTION_TYPE type) {
    if (type == currentActionType) {
        return;
    }
    currentActionType = type;
    Log::Info("{} setted", EnumName(type));
}

void HelicopterAI::MoveToMonster(MonsterAI& monster, float speed) {
    const Vector3 position = MonsterBody(monster).Position();
    if (!isMove) {
        MoveToPosition(position, {}, true, speed);
        return;
    }
    // One call plans a path and later calls judge it. With limits of 6 and 11, a distance of 5
    // stops the flight and starts the attack, 8 keeps the present path, and 12 drops isMove so
    // that the next call plans anew towards the monster's position by then.
    const float distance = HorizontalDistance(GetTransform().Position(), position);
    if (distance < startAttackDistance) {
        StopMove();
        // OnUpdate may have chosen departure just before calling this in the same frame; without
        // the test, being near the monster would turn it back into an attack.
        if (currentActionType != HELICOPTER_ACTION_TYPE::DISSAPPEAR) {
            SetCurrentActionType(HELICOPTER_ACTION_TYPE::ATTACK_MONSTER);
        }
    }
    if (distance > maxAttackDistance) {
        isMove = false;
    }
}

void HelicopterAI::MoveToPosition(const Vector3& _pos, const Callback& _onComplete, bool _ignorePrevious,
                                  float _customSpeed) {
    if (_pos != prevTargetPos || _ignorePrevious) {
        // The target is remembered only when a path was found, so a failed search is tried again
        // on the next call.
        if (agent->FindPath(_pos, movePath)) {
            EnableAgentRotation();
            agent->SetSpeed(_customSpeed == -1 ? initSpeed : _customSpeed);
            agent->SetStopped(false);
            agent->SetPath(movePath);
            prevTargetPos = _pos;
            isMove = true;
        } else {
            Log::Info("Path not found!!!");
        }
    }
    if (isMove && _onComplete && HorizontalDistance(GetTransform().Position(), _pos) < 7) {
        _onComplete();
    }
}

void HelicopterAI::AttackMonster(MonsterAI& monster) {
    // The agent must stop turning by itself, or it would compete with the rotation set on the next
    // line. The next path found gives it its turn speed back.
    DisableAgentRotation();
    RotateToTarget(MonsterBody(monster));
    if (attackTimer.IsFinish()) {
        currentShotsCount = 0;
        StartRoutine(CoroShootMonster());
        attackTimer.Reload();
    }
}

Routine HelicopterAI::CoroShootMonster() {
    attackTimer.Reload();
    // Two limits end a burst: its own count and the total. With 7 shots a burst and 8 in all, a
    // complete first burst leaves a single shot for the next.
    while (currentShotsCount < shotsPerAttackCount && allShotsCount < maxShotsCount) {
        co_await Seconds(shotsDelay);
        // Looked up again after each wait, as the monster may be gone by then. The shot counts
        // either way, so the total is still reached and the helicopter can leave.
        if (const Handle<MonsterAI> monster = CurrentMonster()) {
            Shoot(monster);
        }
        ++currentShotsCount;
        ++allShotsCount;
    }
}

void HelicopterAI::Shoot(const Handle<MonsterAI>& monster) {
    Transform& target = MonsterShootPoint(*monster);
    // The callback runs when the bullet arrives, so it holds handles it can test instead of
    // references, and the damage as it was at launch.
    const Handle<Transform> point = target;
    firearms->LaunchBulletInTarget(target, [struck = monster, point, hit = damage] {
        if (!struck) {
            return;
        }
        DamageMonster(*struck, hit);
        if (point) {
            presentation::ParticleManager::Instance().SpawnEffect(presentation::ParticleManager::Effect::Explosive,
                                                                  point->Position());
        }
    });
}

void HelicopterAI::StopMove() {
    // A hover, not a glide on past the point where it stopped.
    agent->Halt();
    agent->SetStopped(true);
    isMove = false;
}

void HelicopterAI::EnableAgentRotation() {
    agent->SetTurnSpeed(initAgentAngularSpeed);
}

void HelicopterAI::DisableAgentRotation() {
    agent->SetTurnSpeed(0);
}

void HelicopterAI::RotateToTarget(const Transform& target) {
    // Level, as the helicopter hovers above what it looks at.
    const Vector3 direction = target.Position() - GetTransform().Position();
    const Vector3 flat = Normalized(Vector3(direction.x, 0, direction.z));
    // Straight above the target the flattened direction has no length and gives no heading, so the
    // present rotation stays.
    if (SqrLength(flat) > 0) {
        GetTransform().SetRotation(LookRotation(flat));
    }
}

} // namespace fennick::game
