#pragma once

#include "engine/device/Clock.h"

namespace fennick::foundation {

/// Measures real time from when it is made.
class Stopwatch {
public:
    double Elapsed() const { return Clock::Get().RealSeconds() - _start; }

private:
    double _start = Clock::Get().RealSeconds();
};

/// Whole seconds only.
inline std::int64_t ElapsedSeconds(const Stopwatch& sw) {
    return static_cast<std::int64_t>(sw.Elapsed());
}

} // namespace fennick::foundation
