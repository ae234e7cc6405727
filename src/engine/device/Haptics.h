#pragma once

#include "engine/core/Service.h"

#include <chrono>

namespace fennick::inline engine {

enum class HapticKind { LightImpact = 4, MediumImpact = 5, HeavyImpact = 6 };

/// The device's vibration motor. This base has none, and writes a log line for each request.
class Haptics : public Service<Haptics> {
public:
    virtual ~Haptics() = default;

    virtual void Play(HapticKind kind);
    virtual void Vibrate(std::chrono::milliseconds duration);
    virtual void Cancel();
};

} // namespace fennick::inline engine
