/*
 * Turns a normalised value into a kinematic pose, by sliding or by rotation. Init must come before
 * Update, since it supplies the body and lets each type record its starting pose. Later poses are
 * computed from that record and not from the current pose, so errors do not build up.
 */
#include "sandbox/obstacles/DynamicMovingType.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Rotations.h"
#include "engine/render/DebugDraw.h"
#include "sandbox/obstacles/DynamicObstacle.h"

namespace fennick::sandbox {

void DynamicMovingType::Describe(TypeBuilder<DynamicMovingType>& type) {
    type.Abstract();
}

void DynamicMovingType::Init(Handle<RigidBody> handler, Handle<DynamicObstacle> executor) {
    if (_isInit) {
        return;
    }
    _handler = handler;
    _target = executor;
    // Runs after both handles are stored, because the overrides read the body and the obstacle
    // through them.
    OnInit();
    _isInit = true;
}

void Moving::Describe(TypeBuilder<Moving>& type) {
    type.Base<DynamicMovingType>().Field("_min", &Moving::_min).Field("_max", &Moving::_max);
}

float Moving::InverseLerp(const Vector3& a, const Vector3& b, const Vector3& value) {
    const Vector3 way = b - a;
    const float sqrLength = SqrLength(way);
    // Projects the value onto the way: from (0, 0, 0) to (4, 0, 0), the point (1, 0, 0) gives 4 /
    // 16 = 0.25.
    return sqrLength > 0 ? glm::dot(way, value - a) / sqrLength : 0;
}

void Moving::OnInit() {
    _startPos = Handler()->Position();
}

void Moving::Update(float normalValue) {
    if (_min == _max) {
        return;
    }
    Handler()->MovePosition(glm::mix(GlobalMin(), GlobalMax(), Clamp01(normalValue)));
}

float Moving::GetValue() const {
    // Measures the pose recorded at binding. With offsets (-1, 0, 0) and (3, 0, 0), the start lies
    // at 0.25.
    return InverseLerp(GlobalMin(), GlobalMax(), _startPos);
}

void Moving::OnDrawGizmos(DebugDraw& draw) {
    if (!Handler()) {
        return;
    }
    constexpr Color Red{1, 0, 0};
    draw.Sphere(GlobalMin(), 0.1f, Red);
    draw.Sphere(GlobalMax(), 0.1f, Red);
    draw.Line(GlobalMin(), GlobalMax(), Red);
}

void Rotating::Describe(TypeBuilder<Rotating>& type) {
    type.Base<DynamicMovingType>().Field("_axis", &Rotating::_axis);
}

void Rotating::OnInit() {
    if (Target()->StartMoveFromThisPosition()) {
        _startRotation = Handler()->Rotation();
    } else {
        _startRotation.reset();
    }
}

void Rotating::Update(float normalValue) {
    // An axis of (0, 1, 0) and a value of 0.25 give 90 degrees about Y.
    Quaternion rotation = FromEuler(_axis * 360.0f * normalValue);
    if (_startRotation) {
        // The turn stands on the right, so it goes about the body's own starting axes and not the
        // world's.
        rotation = *_startRotation * rotation;
    }
    Handler()->MoveRotation(rotation);
}

} // namespace fennick::sandbox
