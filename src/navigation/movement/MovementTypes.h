#pragma once

#include "engine/data/TypeBuilder.h"
#include "engine/math/Vectors.h"

namespace fennick::navigation {

/// A trajectory from a starting point to a target that may move: each step advances the progress at a pace fixed at
/// the start, and gives where the mover now is.
class MovementTypeBase {
public:
    static void Describe(TypeBuilder<MovementTypeBase>& type);

    virtual ~MovementTypeBase() = default;

    /// World units a second along the straight distance at the start.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    const Vector3& InitialPosition() const { return _initialPosition; }
    float Distance() const { return _distance; }
    /// Progress a second.
    float StepScale() const { return _stepScale; }
    /// 0 at the start, 1 at the target.
    float Progress() const { return _progress; }

    void Init(const Vector3& initialPosition, const Vector3& targetPosition);

    /// Advances the progress by `delta` seconds and gives the new world position.
    virtual Vector3 NextPosition(const Vector3& targetPosition, float delta) = 0;

protected:
    virtual void OnInit() = 0;

    /// The new progress, at most 1. A move of no length is over at its first step.
    float Advance(float delta);

private:
    float _speed = 5;
    Vector3 _initialPosition{};
    float _distance = 0;
    float _stepScale = 0;
    float _progress = 0;
};

/// A straight line lifted by an arc whose height grows with the distance.
class ParabolaMovement final : public MovementTypeBase {
public:
    static void Describe(TypeBuilder<ParabolaMovement>& type);

    Vector3 NextPosition(const Vector3& targetPosition, float delta) override;

private:
    void OnInit() override;

    /// Of the peak, for each unit of distance.
    float _arcHeight = 1;
    float _targetArcHeight = 0;
};

/// A quadratic curve bent towards a point offset from the target.
class QuadraticBezierMovement final : public MovementTypeBase {
public:
    static void Describe(TypeBuilder<QuadraticBezierMovement>& type);

    Vector3 NextPosition(const Vector3& targetPosition, float delta) override;

private:
    void OnInit() override {}

    Vector3 _bending{};
};

} // namespace fennick::navigation
