#pragma once

#include "engine/core/Static.h"
#include "engine/data/References.h"
#include "engine/scene/Component.h"
#include "meta/economic/currencies/Currency.h"
#include "presentation/cameras/VirtualCameraFollowTargetSetter.h"

namespace fennick::game {

class Level;
class LevelsHandler;
class PopupsManager;

/// The game scene's hub, through which every game component reaches the level that plays, the popups and the
/// rewards.
class Game final : public Component {
public:
    static void Describe(TypeBuilder<Game>& type);

    /// The live game, or empty.
    static Handle<Game> Instance() { return *_instance; }

    Handle<presentation::VirtualCameraFollowTargetSetter> CameraTargetSetter() const { return cameraTargetSetter; }
    void SetCameraTargetSetter(Handle<presentation::VirtualCameraFollowTargetSetter> setter) {
        cameraTargetSetter = setter;
    }

    /// Throw a `NullReferenceError` where the scene gave none.
    LevelsHandler& GetLevelsHandler() const;
    PopupsManager& GetPopupsManager() const;

    /// What the Helicopter skill spawns.
    Asset<SceneObject> Helicopter() const { return helicopter; }

    /// The level that plays, or empty.
    Handle<Level> GetCurrentLevel() const;

    int GetEarnedCurrency(bool win) const { return win ? _currencyForWin : _currencyForLose; }

    /// Adds to the currency that level rewards go to.
    void GetReward(int value);

private:
    void OnCreate() override { *_instance = this; }
    void OnDestroy() override;
    void OnUpdate() override;

    static inline Static<Handle<Game>> _instance;

    Handle<presentation::VirtualCameraFollowTargetSetter> cameraTargetSetter;
    Handle<LevelsHandler> levelsHandler;
    Asset<SceneObject> helicopter;
    Handle<PopupsManager> popupsManager;
    Asset<meta::Currency> _globalCurrency;
    int _currencyForWin = 50;
    int _currencyForLose = 20;
};

} // namespace fennick::game
