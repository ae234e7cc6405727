#pragma once

#include <cstdint>

namespace fennick::meta {

/// 100-nanosecond steps: the unit of every saved quest and timer time.
inline constexpr std::uint64_t TicksPerSecond = 10'000'000;

/// The device's local clock, in ticks since midnight of 1 January of the year 1. Never below 0.
std::uint64_t LocalTicksNow();

} // namespace fennick::meta
