/*
 * Plays the arrival of a monster as a timed routine on an object that is active while the scene
 * runs. Play stores the spawn callback and starts PlayCutScene, which waits, cuts to the second
 * camera and calls the callback, then waits again before it hands over to the game. The blend mode
 * is switched before the first cut and reset at the end.
 */
#include "game/monster/MonsterCutScene.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "events/channel/EventManager.h"
#include "game/defenders/CurrentMonster.h"
#include "game/monster/MonsterAI.h"
#include "presentation/cameras/VirtualCameraBlendModeSwitch.h"

namespace fennick::game {

using presentation::VirtualCameraBlendModeSwitch;

void MonsterCutScene::Describe(TypeBuilder<MonsterCutScene>& type) {
    type.Field("_cam1", &MonsterCutScene::_cam1)
        .Field("_delayBeforeSpawn", &MonsterCutScene::_delayBeforeSpawn)
        .Field("_cam2", &MonsterCutScene::_cam2)
        .Field("_delayBetweenSwitch", &MonsterCutScene::_delayBetweenSwitch)
        .Field("_blendStyle", &MonsterCutScene::_blendStyle)
        .Field("_blendSpeed", &MonsterCutScene::_blendSpeed)
        .Field("_crowd", &MonsterCutScene::_crowd)
        .Field("SpawnPoint", &MonsterCutScene::_spawnPoint);
}

Transform& MonsterCutScene::SpawnPoint() const {
    return _spawnPoint ? *_spawnPoint : GetTransform();
}

void MonsterCutScene::Play(Callback spawnTriggerCallback) {
    _spawnTriggerCallback = std::move(spawnTriggerCallback);
    // The routine lives on this object and ends when it is deactivated, so the object is activated
    // before the start.
    Owner().SetActive(true);
    if (const Handle<VirtualCameraBlendModeSwitch> blend = VirtualCameraBlendModeSwitch::Instance()) {
        blend->SwitchBlendMode(_blendStyle, _blendSpeed);
    }
    StartRoutine(PlayCutScene());
}

Routine MonsterCutScene::PlayCutScene() {
    _cam2->Owner().SetActive(false);
    if (_crowd) {
        _crowd->SetActive(true);
    }
    co_await Seconds(_delayBeforeSpawn);

    _cam1->SetEnabled(false);
    _cam2->Owner().SetActive(true);
    // The spawn has to precede the lookup below, so that the camera can be aimed at the new
    // monster. Without a monster the camera keeps the target it had.
    _spawnTriggerCallback();
    if (const Handle<MonsterAI> monster = CurrentMonster()) {
        _cam2->SetLookTarget(monster->GetTransform());
    }
    co_await Seconds(_delayBetweenSwitch);

    _cam2->SetEnabled(false);
    if (_crowd) {
        _crowd->SetActive(false);
    }
    if (const Handle<VirtualCameraBlendModeSwitch> blend = VirtualCameraBlendModeSwitch::Instance()) {
        blend->Reset();
    }
    // With the default delays this comes 2 + 2 = 4 seconds after the routine starts.
    events::EventManager::Invoke(events::LevelEnum::CutSceneEnded);
    // Deactivating ends this routine, so it comes last.
    Owner().SetActive(false);
}

} // namespace fennick::game
