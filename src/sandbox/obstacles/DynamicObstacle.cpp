/*
 * Drives a moving type with a value from 0 to 1, set from outside or advanced by the physics step.
 * Both ways go through SetValue, which prepares the body and binds the type before posing it.
 * Binding is thus put off until the first value arrives.
 */
#include "sandbox/obstacles/DynamicObstacle.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::sandbox {

void DynamicObstacle::Describe(TypeBuilder<DynamicObstacle>& type) {
    type.Field("_movingType", &DynamicObstacle::_movingType)
        .Field("_speed", &DynamicObstacle::_speed)
        .Field("_autoMove", &DynamicObstacle::_autoMove)
        .Field("_autoLoopType", &DynamicObstacle::_autoLoopType)
        .Field("StartMoveFromThisPosition", &DynamicObstacle::_startMoveFromThisPosition)
        .Field("Handler", &DynamicObstacle::Handler)
        .Operation("SetValue", &DynamicObstacle::SetValue)
        .Operation("SetSpeed", &DynamicObstacle::SetSpeed);
}

DynamicObstacle::DynamicObstacle() = default;
DynamicObstacle::~DynamicObstacle() = default;

void DynamicObstacle::SetValue(float value) {
    if (!_movingType) {
        throw InvalidOperationError("тип передвижения не задан");
    }
    _value = Clamp01(value);
    Validate();
    // Uses the field and not the argument, because the binding in Validate may have replaced it
    // with the body's starting value.
    _movingType->Update(_value);
}

void DynamicObstacle::Validate() {
    if (!Handler->IsKinematic()) {
        Log::Warning("Динамическим препядствиям запрещено иметь физику");
        Handler->SetKinematic(true);
    }
    if (_movingType->Handler() == Handler) {
        return;
    }
    _movingType->Init(Handler, this);
    if (!_startMoveFromThisPosition) {
        return;
    }
    if (const auto* inverse = dynamic_cast<const IInverseValue*>(_movingType.get())) {
        // Setting the time as well lets automatic movement go on from there: a start at 0.25
        // continues from 0.25 and does not jump to 0.
        _value = _time = inverse->GetValue();
    } else {
        Log::Warning("этот тип передвижение не умеет начинать движение с стартовой позиции");
    }
}

void DynamicObstacle::OnPhysicsStep() {
    if (!_autoMove) {
        return;
    }
    // At a time of 1.25, PingPong gives 0.75 on the way back, while Repeat gives 0.25 of a new
    // pass.
    SetValue(_autoLoopType == AutoModeLoopType::PingPong ? PingPong(_time, 1) : Repeat(_time, 1));
    // Advanced after SetValue, which may have just written the starting time. At a speed of 0.5,
    // one pass takes two seconds.
    _time += Time::Get().PhysicsStep() * _speed;
}

void DynamicObstacle::OnDebugDrawSelected(DebugDraw& draw) {
    if (_movingType) {
        _movingType->OnDrawGizmos(draw);
    }
}

} // namespace fennick::sandbox
