#pragma once

#include "engine/camera/Camera.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/Text.h"
#include "engine/math/Curve.h"
#include "engine/routines/Routine.h"
#include "events/channel/EventDisposal.h"
#include "meta/shop/ShopItem.h"

namespace fennick::game {

class SkillEnumReward;

/// The sniper's scope: bought, it drifts over the monster, and a tap fires one shot through its centre that hurts
/// the first monster or soldier on the line of fire, or breaks the first building.
class SniperShot final : public Component, public PointerListener {
public:
    /// Sounds at each shot, hit or miss.
    static constexpr const char* ShotSound = "SniperShot";

    static void Describe(TypeBuilder<SniperShot>& type);

    void Show();
    void Hide();

    /// The miss text for `_missInfoTime` seconds, then closed.
    Routine ShowMissPanel();

    /// The shot.
    void OnPointerDown(const PointerEvent&) override;

    bool IsActive() const { return _isActive; }

    /// Where a shot goes: the screen point under the scope's centre.
    Vector2 ScopeScreenPoint() const;

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;
    void OnDestroy() override { _disposal.Dispose(); }
    Vector3 AimedPoint() const;

    /// The data's, or else the scene's main camera.
    Handle<Camera> MainCamera() const;

    Handle<Camera> _mainCamera;
    Handle<Camera> _uiCamera;
    Handle<SceneObject> _visual;
    Handle<Transform> _scopeTr;
    float _movementSpeed = 1;
    Vector3 _lookOffset{};
    Asset<meta::ShopItem> _sniperShotItem;
    float _missInfoTime = 1;
    Handle<Text> _missText;
    Handle<Text> _tapToShootText;
    Curve _xCurve;
    Curve _yCurve;
    float _shakeSpeed = 0.5f;
    float _amplitude = 0;
    /// Not read.
    bool _isDebug = false;
    bool _doNotClose = false;
    events::EventDisposal _disposal;
    bool _isActive = false;
    Handle<Transform> _followTransform;
    Vector3 _targetPosition{};
    Vector3 _startedPos{};
    SkillEnumReward* _reward = nullptr;
    float _currentTime = 0;
};

} // namespace fennick::game
