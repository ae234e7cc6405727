#pragma once

#include "engine/data/TypeBuilder.h"
#include "engine/device/Clock.h"

#include <cstdint>

namespace fennick::meta {

/// A countdown by the device's clock, whose start is saved under its key, so that it runs while the game is closed.
class RealTimeTimer {
public:
    struct SaveData {
        static void Describe(TypeBuilder<SaveData>& type);

        /// The ticks of the last reset.
        std::int64_t DataForSerializable = 0;
    };

    RealTimeTimer(std::string prefsKey, std::uint32_t durationInSeconds);

    const std::string& PrefsKey() const { return _prefsKey; }
    std::uint32_t DurationInSeconds() const { return _durationInSeconds; }

    /// From the start as last loaded or reset; negative once run out.
    Clock::Ticks RemainingTime() const;

    /// Reads the saved start anew. A timer never reset has run out. A clock set back behind the start counts as
    /// no time passed: the timer starts again from now.
    bool IsTimeOut();

    void ResetTimerToNow();

private:
    std::string _prefsKey;
    std::uint32_t _durationInSeconds;
    SaveData _data;
};

} // namespace fennick::meta
