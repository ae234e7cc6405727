#pragma once

#include "engine/core/Delegate.h"

namespace fennick::foundation {

/// Calls back each time an interval has been counted off. It begins stopped.
class CallbackTimer {
public:
    CallbackTimer(float interval, Callback callback) : _interval(interval), _callback(std::move(callback)) {}

    float Interval() const { return _interval; }
    bool IsStarted() const { return _isStarted; }

    /// Calls back once at most: time beyond the interval is dropped.
    void Update(float value) {
        if (!_isStarted) {
            return;
        }
        ElapsedTime += value;
        if (ElapsedTime >= _interval) {
            _callback();
            Reset();
        }
    }

    void Start() { _isStarted = true; }
    void Pause() { _isStarted = false; }
    void Unpause() { Start(); }
    void Reset() { ElapsedTime = 0; }

    void Stop() {
        Pause();
        Reset();
    }

    float ElapsedTime = 0;

private:
    float _interval;
    Callback _callback;
    bool _isStarted = false;
};

} // namespace fennick::foundation
