#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "foundation/routines/Timer.h"

#include <optional>

namespace fennick::navigation {

/// Flips a body and its collider between physics on (solid and dynamic) and off (a kinematic trigger that only
/// code moves). By default it switches physics off a second after each enabling, and it can turn the body smoothly
/// while holding it still.
class PhysicsSwitcher final : public Component {
public:
    static void Describe(TypeBuilder<PhysicsSwitcher>& type);

    /// Does nothing when already in that mode, unless `_ignoreIsEnabled`.
    void SetPhysicsEnabled(bool _b, bool _ignoreIsEnabled = false);
    void SetIsSolid(bool _b, bool _ignoreIsEnabled = false);

    /// Arms or disarms the automatic switch-off, and restarts its countdown.
    void SetAutodisableEnabled(bool _b);

    /// Only while physics is on, and not while an earlier turn is under way; both hold the body still.
    void SetRotationEuler(const Vector3& _rotEuler);
    void DisableRotateTween();

    /// Turns towards the point on the axes that the flags allow, as `SetRotationEuler` does.
    void RotateToPosition(const Vector3& _pos);

    const Vector3& GetInitRotationEuler() const { return initRotationEuler; }
    Vector3 GetRotationEuler() const;
    Handle<RigidBody> GetRigidBody() const { return rb; }
    Handle<Collider> GetCollider() const { return col; }
    bool GetIsPhysicsEnabled() const { return isPhysicsEnabled; }
    bool GetIsSolid() const { return isSolid; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override { DisableRotateTween(); }

    void HoldStill() const;

    /// Runs the countdown while it is armed and the component is live, and nothing at all otherwise.
    void KeepCountingDown();
    Routine CountDown();

    Handle<RigidBody> rb;
    Handle<Collider> col;
    bool isDebugEnabled = false;
    Handle<Transform> debugHolderTrans;
    Handle<Renderer> debugSprRenderer;
    bool isPhysicsEnabled = true;
    bool isSolid = true;
    float autodisableTime = 1;
    bool isAutodisableOnStart = true;
    /// Not read.
    bool isPhysicsRotateEnabled = false;
    float rotateDuration = 0.7f;
    bool isRotateX = false;
    bool isRotateY = true;
    bool isRotateZ = false;
    Vector3 initRotationEuler{};
    float initAngularDrag = 0;
    bool isNeedAutodisable = false;
    std::optional<foundation::Timer> autodisableTimer;
    /// Lives while enabled, as an update would; its timer keeps what is left across a disabling.
    RoutineHandle _countdown;
    Tween rbRotateTween;
};

} // namespace fennick::navigation
