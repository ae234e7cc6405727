/*
 * Stores only the moment of the last reset and works out everything else from the clock when
 * asked, so nothing has to run in between.
 */
#include "meta/quests/RealTimeTimer.h"

#include "meta/quests/QuestTicks.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::meta {

using persistence::SaveManager;

void RealTimeTimer::SaveData::Describe(TypeBuilder<SaveData>& type) {
    type.Namespace("Core.Meta.RealTimeTimer").Field("DataForSerializable", &SaveData::DataForSerializable);
}

RealTimeTimer::RealTimeTimer(std::string prefsKey, std::uint32_t durationInSeconds)
    : _prefsKey(std::move(prefsKey)), _durationInSeconds(durationInSeconds) {}

// Uses the start held in memory without loading it. For 60 seconds, or 600,000,000 ticks, asked 45
// seconds after the start, it gives 150,000,000 ticks, which is 15 seconds.
Clock::Ticks RealTimeTimer::RemainingTime() const {
    const auto now = static_cast<std::int64_t>(LocalTicksNow());
    // Widened before multiplying, as 1,000 seconds already make 10,000,000,000 ticks, too many for
    // 32 bits.
    const auto duration = static_cast<std::int64_t>(_durationInSeconds) * static_cast<std::int64_t>(TicksPerSecond);
    return Clock::Ticks(_data.DataForSerializable + duration - now);
}

bool RealTimeTimer::IsTimeOut() {
    _data = SaveManager::HasKey(_prefsKey) ? SaveManager::Load(_prefsKey, SaveData()) : SaveData();
    // A start of 0 marks a timer that was never reset.
    if (_data.DataForSerializable == 0) {
        return true;
    }
    const auto now = static_cast<std::int64_t>(LocalTicksNow());
    if (now < _data.DataForSerializable) {
        ResetTimerToNow();
        return false;
    }
    // Exactly at the duration the timer is still running; it takes one tick more to run out.
    const std::int64_t elapsed = now - _data.DataForSerializable;
    // Compared in whole ticks, so that no tick count passes through a float.
    return elapsed > static_cast<std::int64_t>(_durationInSeconds) * static_cast<std::int64_t>(TicksPerSecond);
}

void RealTimeTimer::ResetTimerToNow() {
    _data.DataForSerializable = static_cast<std::int64_t>(LocalTicksNow());
    SaveManager::Save(_prefsKey, _data);
}

} // namespace fennick::meta
