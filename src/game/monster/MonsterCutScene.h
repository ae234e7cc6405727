#pragma once

#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Delegate.h"
#include "engine/routines/Routine.h"

namespace fennick::game {

/// Brings a monster in: an opening shot with a crowd, then a cut to the spawn point, where the monster is created,
/// and back to the game camera. Its end is announced as `LevelEnum::CutSceneEnded`.
class MonsterCutScene final : public Component {
public:
    static void Describe(TypeBuilder<MonsterCutScene>& type);

    /// Runs the cut scene and calls `spawnTriggerCallback` at the moment of the spawn.
    void Play(Callback spawnTriggerCallback);

    /// Where the monster is created: the spawn point, or the cut scene's own object without one.
    Transform& SpawnPoint() const;

private:
    Routine PlayCutScene();

    Handle<VirtualCamera> _cam1;
    float _delayBeforeSpawn = 2;
    Handle<VirtualCamera> _cam2;
    float _delayBetweenSwitch = 2;
    BlendStyle _blendStyle = BlendStyle::EaseInOut;
    float _blendSpeed = 1;
    Handle<SceneObject> _crowd;
    Handle<Transform> _spawnPoint;
    Callback _spawnTriggerCallback;
};

} // namespace fennick::game
