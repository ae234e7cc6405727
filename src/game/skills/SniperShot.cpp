/*
 * Runs the sniper's scope from purchase to shot. The skill's event calls Show, which picks the
 * monster to follow; OnLateUpdate then draws the scope towards it each frame with a sway added. A
 * press casts a ray through the scope's centre, and the first monster, building or unit found on
 * it takes the hit. Hide ends the aiming, after a shot or at the level's end. The aiming and the
 * shot both turn on _isActive, and both convert between the main camera's view and the interface's
 * space.
 */
#include "game/skills/SniperShot.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "game/city/Building.h"
#include "game/damage/ExplosiveSpawner.h"
#include "game/damage/Health.h"
#include "game/defenders/CurrentMonster.h"
#include "game/defenders/Squad.h"
#include "game/defenders/UnitAI.h"
#include "game/skills/SkillEnumReward.h"
#include "presentation/effects/ParticleManager.h"
#include "presentation/haptics/VibrationManager.h"
#include "presentation/sound/SoundPlayer.h"

#include <fmt/format.h>

namespace fennick::game {

namespace {

using presentation::ParticleManager;

/// The log's colour markup around a text.
std::string Coloured(const Color& color, std::string_view text) {
    // Clamped first, so each channel fits two hex digits: 1 becomes 255 and is written FF, and
    // pure red gives #FF0000.
    const auto channel = [](float value) { return static_cast<int>(std::lround(Clamp01(value) * 255)); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", channel(color.r), channel(color.g), channel(color.b),
                       text);
}

} // namespace

void SniperShot::Describe(TypeBuilder<SniperShot>& type) {
    type.Field("_mainCamera", &SniperShot::_mainCamera)
        .Field("_uiCamera", &SniperShot::_uiCamera)
        .Field("_visual", &SniperShot::_visual)
        .Field("_scopeTr", &SniperShot::_scopeTr)
        .Field("_movementSpeed", &SniperShot::_movementSpeed)
        .Field("_lookOffset", &SniperShot::_lookOffset)
        .Field("_sniperShotItem", &SniperShot::_sniperShotItem)
        .Field("_missInfoTime", &SniperShot::_missInfoTime)
        .Field("_missText", &SniperShot::_missText)
        .Field("_tapToShootText", &SniperShot::_tapToShootText)
        .Field("_xCurve", &SniperShot::_xCurve)
        .Field("_yCurve", &SniperShot::_yCurve)
        .Field("_shakeSpeed", &SniperShot::_shakeSpeed)
        .Field("_amplitude", &SniperShot::_amplitude)
        .Field("_isDebug", &SniperShot::_isDebug)
        .Field("_doNotClose", &SniperShot::_doNotClose)
        .Operation("Show", &SniperShot::Show)
        .Operation("Hide", &SniperShot::Hide);
}

void SniperShot::OnFirstFrame() {
    using events::EventManager;
    EventManager::Add(events::SkillEnum::SniperShot, {this, &SniperShot::Show}).AddTo(_disposal);
    EventManager::Add(events::LevelEnum::EndLevel, {this, &SniperShot::Hide}).AddTo(_disposal);
    _reward = _sniperShotItem ? dynamic_cast<SkillEnumReward*>(_sniperShotItem->Reward()) : nullptr;
    // The resting place is read once, before any aiming moves the scope, and Show puts the scope
    // back there.
    _startedPos = _scopeTr->Position();
}

void SniperShot::Show() {
    const Handle<MonsterAI> monster = CurrentMonster();
    // Chosen once for each showing. Without a monster the handle is empty, and the scope then
    // rests at its start, though a press still fires.
    _followTransform = monster ? Handle<Transform>(MonsterBody(*monster)) : Handle<Transform>();
    if (_missText) {
        _missText->Owner().SetActive(false);
    }
    if (_tapToShootText) {
        _tapToShootText->Owner().SetActive(true);
    }
    _scopeTr->SetPosition(_startedPos);
    _currentTime = 0;
    if (_visual) {
        _visual->SetActive(true);
    }
    _isActive = true;
}

void SniperShot::Hide() {
    _isActive = false;
    if (_visual) {
        _visual->SetActive(false);
    }
    if (_missText) {
        _missText->Owner().SetActive(false);
    }
    if (_tapToShootText) {
        _tapToShootText->Owner().SetActive(true);
    }
}

Routine SniperShot::ShowMissPanel() {
    if (_missText) {
        _missText->Owner().SetActive(true);
    }
    if (_tapToShootText) {
        _tapToShootText->Owner().SetActive(false);
    }
    co_await Seconds(_missInfoTime);
    Hide();
}

Handle<Camera> SniperShot::MainCamera() const {
    return _mainCamera ? _mainCamera : Camera::Main();
}

Vector3 SniperShot::AimedPoint() const {
    // The point goes from the world to the main camera's pixels and, if the interface has its own
    // camera, on into that camera's world. The scope keeps its own depth throughout, so it moves
    // only across the screen.
    const Vector3 screen = MainCamera()->WorldToScreen(_followTransform->Position() + _lookOffset);
    const float depth = _scopeTr->Position().z;
    // Without a camera of its own, the interface's world is the screen's pixels.
    if (!_uiCamera) {
        return {screen.x, screen.y, depth};
    }
    const Vector3 world = _uiCamera->ScreenToWorld({screen.x, screen.y, _uiCamera->NearClip()});
    return {world.x, world.y, depth};
}

void SniperShot::OnLateUpdate() {
    // AimedPoint uses the followed transform and the main camera unchecked, so both are tested
    // here, on every frame.
    if (!_isActive || !_followTransform || !MainCamera()) {
        return;
    }
    _targetPosition = AimedPoint();
    _currentTime += Time::Get().Delta() * _shakeSpeed;
    // Keeps only the fractional part, so the sway curves are read from 0 up to 1 over and over:
    // 0.95 plus a step of 0.1 becomes 0.05.
    _currentTime -= std::floor(_currentTime);
    _targetPosition.x += _xCurve.Evaluate(_currentTime) * _amplitude;
    _targetPosition.y += _yCurve.Evaluate(_currentTime) * _amplitude;
    // The share of the remaining way covered in this frame: 0.02 seconds at speed 5 gives 0.1. The
    // clamp stops a long frame from carrying the scope past its target.
    const float fraction = Clamp01(Time::Get().Delta() * _movementSpeed);
    _scopeTr->SetPosition(Slerp(_scopeTr->Position(), _targetPosition, fraction));
}

Vector2 SniperShot::ScopeScreenPoint() const {
    const Vector3 centre = _scopeTr->Position();
    if (!_uiCamera) {
        return {centre.x, centre.y};
    }
    // The reverse of the last step in AimedPoint: from the interface's world back to pixels, which
    // the main camera's ray needs.
    const Vector3 screen = _uiCamera->WorldToScreen(centre);
    return {screen.x, screen.y};
}

void SniperShot::OnPointerDown(const PointerEvent&) {
    const Handle<Camera> camera = MainCamera();
    if (!_isActive || !camera) {
        return;
    }
    presentation::SoundPlayer::PlaySoundFx(ShotSound);
    // The ray starts from where the scope is, not from where the finger came down, so the lag and
    // the sway count in the aim.
    const Ray ray = camera->ScreenRay(ScopeScreenPoint());
    // The query lists its hits nearest first, so a shot never passes through one thing to hurt another behind it.
    const std::vector<CastHit> hits = Physics::Get().CastRayAll(ray, 100, {.triggers = false});
    const int damage = _reward ? _reward->Damage() : 0;
    Vector3 shotPoint{};
    bool isHit = false;
    for (const CastHit& hit : hits) {
        if (!hit.collider || hit.collider->IsTrigger()) {
            continue;
        }
        // Noted before the body check, so a shot that meets only colliders without a body still
        // puts its miss effect at the last of them.
        shotPoint = hit.point;
        const Handle<RigidBody> body = hit.collider->Body();
        if (!body) {
            continue;
        }
        SceneObject& struck = body->Owner();
        if (const Handle<MonsterAI> monster = FindMonster(struck)) {
            Log::Info("{}", Coloured(Color(1, 0, 0, 1), "Hit in Monster"));
            DamageMonster(*monster, damage);
            isHit = true;
            break;
        }
        // A building takes no number of damage here: its physics is switched on, and one with an
        // explosive spawner explodes as well.
        if (const Handle<Building> building = struck.Find<Building>()) {
            Log::Info("{}", Coloured(Color(0, 1, 0, 1), "Hit in Building"));
            building->ActivateAllPhysics();
            if (const Handle<ExplosiveSpawner> explosive = building->GetExplosiveSpawner()) {
                explosive->SpawnExplosion();
            }
            isHit = true;
            break;
        }
        if (const Handle<UnitAI> unit = struck.Find<UnitAI>()) {
            Log::Info("{}", Coloured(Color(0, 0, 1, 1), "Hit in Unit"));
            unit->GetHealth().DealDamage(damage);
            // Asked only after the damage, since this very shot may have killed the unit; a dead
            // one is then dropped from its squad, if it has one.
            if (unit->IsDead()) {
                if (const Handle<Squad> squad = unit->GetSquad()) {
                    squad->DropUnitOut(*unit);
                }
            }
            isHit = true;
            break;
        }
    }
    ParticleManager& particles = ParticleManager::Instance();
    if (isHit) {
        particles.SpawnEffect(ParticleManager::Effect::Hit, shotPoint);
        particles.SpawnEffect(ParticleManager::Effect::Cloud, shotPoint);
        presentation::VibrationManager::Vibrate(HapticKind::HeavyImpact);
    } else {
        particles.SpawnEffect(ParticleManager::Effect::Miss, shotPoint);
    }
    // With the flag set the scope stays up, and further presses fire again without another
    // purchase.
    if (!_doNotClose) {
        Hide();
    }
}

} // namespace fennick::game
