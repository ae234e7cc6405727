#pragma once

namespace fennick::foundation {

/// A countdown of seconds that its user moves on.
class Timer {
public:
    explicit Timer(float initTime) : _initTime(initTime), _currentTime(initTime) {}

    float InitTime() const { return _initTime; }

    /// What is left. The step that finishes the countdown may take it below zero.
    float CurrentTime() const { return _currentTime; }
    bool IsFinish() const { return _currentTime <= 0; }

    void Reload() { _currentTime = _initTime; }

    /// Also reloads.
    void ChangeInitTime(float newInitTime) { _initTime = _currentTime = newInitTime; }

    void Update(float deltaTime) {
        if (_currentTime > 0) {
            _currentTime -= deltaTime;
        }
    }

private:
    float _initTime;
    float _currentTime;
};

} // namespace fennick::foundation
