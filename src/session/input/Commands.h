#pragma once

#include "engine/math/Vectors.h"

// What the input readers make happen.

namespace fennick::session {

/// One thing to do.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Execute() = 0;
};

/// Asks the session to toggle the pause, through the `Pause` game-flow key.
class PauseResumeCommand final : public ICommand {
public:
    PauseResumeCommand() = default;

    void Execute() override;
};

/// Stands for turning by an angle; nothing in the game turns by it yet.
class RotateCommand : public ICommand {
public:
    explicit RotateCommand(float angle) : _angle(angle) {}

    float Angle() const { return _angle; }

    void Execute() override {}
    virtual void Execute(float angle) { (void)angle; }

private:
    float _angle;
};

/// Stands for a movement; nothing in the game moves by it yet.
class MoveCommand final : public ICommand {
public:
    explicit MoveCommand(const Vector3& movement) : _movement(movement) {}

    const Vector3& Movement() const { return _movement; }

    void Execute() override {}

private:
    Vector3 _movement;
};

} // namespace fennick::session
