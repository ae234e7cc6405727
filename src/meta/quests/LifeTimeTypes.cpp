#include "meta/quests/LifeTimeTypes.h"

#include "engine/device/Clock.h"
#include "meta/quests/QuestTicks.h"

#include <cmath>

namespace fennick::meta {

namespace {

constexpr std::string_view LifeTimeNamespace = "Corvane.Meta.Runtime.Quests.LifeTimeTypes";

/// From the Unix epoch back to midnight of 1 January of the year 1.
constexpr std::int64_t TicksBeforeUnixEpoch = 621'355'968'000'000'000;

} // namespace

std::uint64_t LocalTicksNow() {
    const std::int64_t ticks = Clock::Get().LocalNow().time_since_epoch().count() + TicksBeforeUnixEpoch;
    return ticks < 0 ? 0 : static_cast<std::uint64_t>(ticks);
}

void ILifeTime::Describe(TypeBuilder<ILifeTime>& type) {
    type.Namespace(std::string(LifeTimeNamespace));
}

void CountedLifeTime::Describe(TypeBuilder<CountedLifeTime>& type) {
    type.Base<ILifeTime>()
        .Namespace(std::string(LifeTimeNamespace))
        .Field("Seconds", &CountedLifeTime::Seconds)
        .Field("StartTicks", &CountedLifeTime::StartTicks)
        .Field("CurrentTicks", &CountedLifeTime::CurrentTicks);
}

std::uint64_t CountedLifeTime::SecondsInTicks() const {
    return static_cast<std::uint64_t>(Seconds) * TicksPerSecond;
}

float CountedLifeTime::Progress() const {
    return static_cast<float>(static_cast<double>(ElapsedTicks()) / static_cast<double>(SecondsInTicks()));
}

void RealTime::Describe(TypeBuilder<RealTime>& type) {
    type.Base<CountedLifeTime>().Namespace(std::string(LifeTimeNamespace));
}

std::uint64_t RealTime::InitStartTime() {
    return LocalTicksNow();
}

void RealTime::Tick(float /*dt*/) {
    const std::uint64_t now = LocalTicksNow();
    if (now < CurrentTicks) {
        // The clock went back (set by hand, or the end of summer time): the time between counts as not passed, so
        // the elapsed time stays where it was and the quest neither runs out nor gains time.
        const std::uint64_t elapsed = CurrentTicks >= StartTicks ? CurrentTicks - StartTicks : 0;
        StartTicks = now >= elapsed ? now - elapsed : 0;
    }
    CurrentTicks = now;
}

void InGameTime::Describe(TypeBuilder<InGameTime>& type) {
    type.Base<CountedLifeTime>().Namespace(std::string(LifeTimeNamespace)).Field("_time", &InGameTime::_time);
}

void InGameTime::Tick(float dt) {
    _time += dt;
    const float seconds = std::floor(_time);
    _time -= seconds;
    if (seconds > 0) {
        CurrentTicks += static_cast<std::uint64_t>(seconds) * TicksPerSecond;
    }
}

void Infinity::Describe(TypeBuilder<Infinity>& type) {
    type.Base<ILifeTime>().Namespace(std::string(LifeTimeNamespace));
}

} // namespace fennick::meta
