#pragma once

#include "sandbox/obstacles/DynamicMovingType.h"

namespace fennick::sandbox {

/// A kinematic obstacle that moves or turns with a value from 0 to 1, by itself back and forth or round and round,
/// or as code or wiring sets it.
class DynamicObstacle final : public Component {
public:
    enum class AutoModeLoopType { PingPong = 0, Repeat = 1 };

    static void Describe(TypeBuilder<DynamicObstacle>& type);

    DynamicObstacle();
    ~DynamicObstacle() override;

    DynamicMovingType* MovingType() const { return _movingType.get(); }
    void SetMovingType(std::unique_ptr<DynamicMovingType> movingType) { _movingType = std::move(movingType); }

    /// Value units a second of the automatic motion.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    AutoModeLoopType AutoLoopType() const { return _autoLoopType; }
    void SetAutoLoopType(AutoModeLoopType type) { _autoLoopType = type; }

    bool StartMoveFromThisPosition() const { return _startMoveFromThisPosition; }
    void SetStartMoveFromThisPosition(bool isFromHere) { _startMoveFromThisPosition = isFromHere; }

    float Value() const { return _value; }

    /// Poses the body. The first write from a start position keeps the pose the body has.
    void SetValue(float value);

    /// The moved body, which must be kinematic.
    Handle<RigidBody> Handler;

private:
    void OnPhysicsStep() override;
    void OnDebugDrawSelected(DebugDraw& draw) override;

    void Validate();

    std::unique_ptr<DynamicMovingType> _movingType;
    float _speed = 0;
    bool _autoMove = true;
    AutoModeLoopType _autoLoopType = AutoModeLoopType::PingPong;
    bool _startMoveFromThisPosition = true;
    float _value = 0;
    float _time = 0;
};

} // namespace fennick::sandbox
