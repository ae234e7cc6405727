/*
 * Writes two stored modes out to a body's kinematic flag and a collider's trigger flag, and turns
 * the object with a tween. Arming the automatic switch-off starts a routine that ticks a timer
 * every frame and then calls SetPhysicsEnabled(false). Rotation requests pass from
 * RotateToPosition to SetRotationEuler, which refuses them while physics is off, so no new turn
 * begins once the countdown has run out.
 */
#include "navigation/physics/PhysicsSwitcher.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"

namespace fennick::navigation {

void PhysicsSwitcher::Describe(TypeBuilder<PhysicsSwitcher>& type) {
    type.Field("rb", &PhysicsSwitcher::rb)
        .Field("col", &PhysicsSwitcher::col)
        .Field("isDebugEnabled", &PhysicsSwitcher::isDebugEnabled)
        .Field("debugHolderTrans", &PhysicsSwitcher::debugHolderTrans)
        .Field("debugSprRenderer", &PhysicsSwitcher::debugSprRenderer)
        .Field("isPhysicsEnabled", &PhysicsSwitcher::isPhysicsEnabled)
        .Field("isSolid", &PhysicsSwitcher::isSolid)
        .Field("autodisableTime", &PhysicsSwitcher::autodisableTime)
        .Field("isAutodisableOnStart", &PhysicsSwitcher::isAutodisableOnStart)
        .Field("isPhysicsRotateEnabled", &PhysicsSwitcher::isPhysicsRotateEnabled)
        .Field("rotateDuration", &PhysicsSwitcher::rotateDuration)
        .Field("isRotateX", &PhysicsSwitcher::isRotateX)
        .Field("isRotateY", &PhysicsSwitcher::isRotateY)
        .Field("isRotateZ", &PhysicsSwitcher::isRotateZ)
        .Operation("DisableRotateTween", &PhysicsSwitcher::DisableRotateTween);
}

void PhysicsSwitcher::OnCreate() {
    if (debugHolderTrans) {
        debugHolderTrans->Owner().SetActive(isDebugEnabled);
    }
    initRotationEuler = ToEuler(GetTransform().Rotation());
    // Both calls are forced because the fields already hold these values, and an unforced call
    // would return before touching the body or collider.
    SetPhysicsEnabled(isPhysicsEnabled, true);
    SetIsSolid(isSolid, true);
}

void PhysicsSwitcher::OnEnable() {
    if (!autodisableTimer) {
        autodisableTimer.emplace(autodisableTime);
    }
    if (isAutodisableOnStart) {
        SetAutodisableEnabled(true);
    }
    SetPhysicsEnabled(isPhysicsEnabled, true);
    // Leaves the trigger flag as the mode set it, unless solidity has changed.
    SetIsSolid(isSolid, false);
    // Resumes a countdown that was still armed when the component was disabled; the running check
    // in KeepCountingDown prevents a second routine if SetAutodisableEnabled has just started one.
    KeepCountingDown();
}

void PhysicsSwitcher::OnFirstFrame() {
    if (rb) {
        initAngularDrag = rb->AngularDrag();
    }
}

void PhysicsSwitcher::KeepCountingDown() {
    if (isNeedAutodisable && IsLive() && !_countdown.IsRunning()) {
        _countdown = StartRoutine(CountDown(), RoutineLife::WhileEnabled);
    }
}

Routine PhysicsSwitcher::CountDown() {
    while (isNeedAutodisable) {
        co_await NextFrame();
        autodisableTimer->Update(Time::Get().Delta());
        if (autodisableTimer->IsFinish()) {
            SetPhysicsEnabled(false, false);
            // Ends the loop, so physics is switched off once per arming.
            isNeedAutodisable = false;
            autodisableTimer->Reload();
        }
    }
}

// Writes the collider's trigger flag but leaves isSolid alone. After physics goes off, GetIsSolid
// can still say true for a collider that is a trigger, and SetIsSolid(true) then changes nothing
// unless forced.
void PhysicsSwitcher::SetPhysicsEnabled(bool _b, bool _ignoreIsEnabled) {
    if (_b == isPhysicsEnabled && !_ignoreIsEnabled) {
        return;
    }
    isPhysicsEnabled = _b;
    // The collider turns solid before the body can move, and the body stops before the collider turns trigger.
    if (_b) {
        if (col) {
            col->SetTrigger(false);
        }
        if (rb) {
            rb->SetKinematic(false);
        }
    } else {
        if (rb) {
            rb->SetKinematic(true);
        }
        if (col) {
            col->SetTrigger(true);
        }
    }
    if (isDebugEnabled && debugSprRenderer) {
        debugSprRenderer->SetTint(_b ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    }
}

void PhysicsSwitcher::SetIsSolid(bool _b, bool _ignoreIsEnabled) {
    if (_b == isSolid && !_ignoreIsEnabled) {
        return;
    }
    isSolid = _b;
    if (col) {
        col->SetTrigger(!_b);
    }
}

void PhysicsSwitcher::SetAutodisableEnabled(bool _b) {
    // Set first, since KeepCountingDown starts nothing without it.
    isNeedAutodisable = _b;
    // The timer does not exist yet when this is called before the first enabling.
    if (!autodisableTimer) {
        autodisableTimer.emplace(autodisableTime);
    }
    autodisableTimer->Reload();
    if (_b) {
        KeepCountingDown();
    } else {
        _countdown.Stop();
    }
}

void PhysicsSwitcher::HoldStill() const {
    if (rb) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
}

void PhysicsSwitcher::SetRotationEuler(const Vector3& _rotEuler) {
    if (!isPhysicsEnabled) {
        return;
    }
    HoldStill();
    // A request made during a turn is dropped, not queued. RotateToPosition can thus be called
    // every frame: the tween keeps heading for the angles it began with, and the first call after
    // it ends picks up newer ones.
    if (rbRotateTween.IsRunning()) {
        return;
    }
    rbRotateTween = TweenRotation(GetTransform(), FromEuler(_rotEuler), rotateDuration).Then({this, [this] {
                                                                                                  HoldStill();
                                                                                                  rbRotateTween = {};
                                                                                              }});
}

void PhysicsSwitcher::DisableRotateTween() {
    rbRotateTween.Kill();
}

// The height difference is left out, so the direction lies flat. Axes whose flag is off keep their
// present angle: with only isRotateY on, present angles of (10, 0, 5) and a wanted turn of (0, 90,
// 0) give (10, 90, 5).
void PhysicsSwitcher::RotateToPosition(const Vector3& _pos) {
    const Vector3 position = GetTransform().Position();
    Vector3 angles = ToEuler(LookRotation({_pos.x - position.x, 0, _pos.z - position.z}));
    const Vector3 current = ToEuler(GetTransform().Rotation());
    const bool keeps[] = {!isRotateX, !isRotateY, !isRotateZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (keeps[axis]) {
            angles[axis] = current[axis];
        }
    }
    SetRotationEuler(angles);
}

Vector3 PhysicsSwitcher::GetRotationEuler() const {
    return ToEuler(rb ? rb->Rotation() : GetTransform().Rotation());
}

} // namespace fennick::navigation
