#pragma once

#include "engine/physics/RigidBody.h"

namespace fennick::inline engine {
class DebugDraw;
} // namespace fennick::inline engine

namespace fennick::sandbox {

class DynamicObstacle;

/// How an obstacle's value from 0 to 1 poses its body. It is bound to one body and obstacle, once.
class DynamicMovingType {
public:
    static void Describe(TypeBuilder<DynamicMovingType>& type);

    virtual ~DynamicMovingType() = default;

    const Handle<RigidBody>& Handler() const { return _handler; }
    const Handle<DynamicObstacle>& Target() const { return _target; }

    /// Only the first call binds.
    void Init(Handle<RigidBody> handler, Handle<DynamicObstacle> executor);

    virtual void Update(float normalValue) = 0;

    virtual void OnDrawGizmos(DebugDraw& /*draw*/) {}

protected:
    virtual void OnInit() {}

private:
    Handle<RigidBody> _handler;
    Handle<DynamicObstacle> _target;
    bool _isInit = false;
};

/// A moving type that can tell which value its body's present pose stands for.
class IInverseValue {
public:
    virtual ~IInverseValue() = default;

    virtual float GetValue() const = 0;
};

/// Slides the body between two offsets from where it stood when bound.
class Moving final : public DynamicMovingType, public IInverseValue {
public:
    static void Describe(TypeBuilder<Moving>& type);

    /// How far `value` lies from `a` towards `b`, as a share of the way, without limits; 0 where they are equal.
    static float InverseLerp(const Vector3& a, const Vector3& b, const Vector3& value);

    Vector3 GlobalMin() const { return _startPos + _min; }
    Vector3 GlobalMax() const { return _startPos + _max; }

    void Update(float normalValue) override;
    float GetValue() const override;
    void OnDrawGizmos(DebugDraw& draw) override;

private:
    void OnInit() override;

    Vector3 _min;
    Vector3 _max;
    Vector3 _startPos;
};

/// Turns the body about its axes by `_axis` turns for each unit of value.
class Rotating final : public DynamicMovingType {
public:
    static void Describe(TypeBuilder<Rotating>& type);

    void Update(float normalValue) override;

private:
    void OnInit() override;

    Vector3 _axis;
    std::optional<Quaternion> _startRotation;
};

} // namespace fennick::sandbox
