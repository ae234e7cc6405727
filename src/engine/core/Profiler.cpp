/*
 * Times marked stretches and adds them to totals that threads share through atomics. A stretch
 * that finds the profiler on notes its start, and its destructor adds the difference; a depth per
 * thread and kind keeps nested ones from counting twice.
 */
#include "engine/core/Profiler.h"

#include <chrono>

namespace fennick::inline engine {
namespace {

/// How deep this thread is in stretches of each kind. Every stretch undoes its own step, so nothing is left to reset.
thread_local std::array<int, Profiler::KindCount> depths{};

} // namespace

void Profiler::Start() {
    Totals& totals = *_totals;
    for (std::size_t i = 0; i < KindCount; ++i) {
        totals.nanoseconds[i] = 0;
        totals.stretches[i] = 0;
    }
    totals.isOn = true;
}

void Profiler::Stop() {
    // Looks without creating, so stopping a profiler that never started makes no totals.
    if (Totals* totals = _totals.Find()) {
        totals->isOn = false;
    }
}

Profiler::Total Profiler::TotalOf(Spent kind) {
    const Totals* totals = _totals.Find();
    if (!totals) {
        return {};
    }
    const auto i = static_cast<std::size_t>(kind);
    return {totals->nanoseconds[i].load(std::memory_order_relaxed),
            totals->stretches[i].load(std::memory_order_relaxed)};
}

std::int64_t Profiler::Now() {
    // A steady clock never runs backwards, so no stretch comes out negative.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Profiler::Add(Spent kind, std::int64_t nanoseconds) {
    if (Totals* totals = _totals.Find()) {
        const auto i = static_cast<std::size_t>(kind);
        totals->nanoseconds[i].fetch_add(nanoseconds, std::memory_order_relaxed);
        totals->stretches[i].fetch_add(1, std::memory_order_relaxed);
    }
}

void Profiled::Begin(Spent kind) {
    // A nested stretch leaves its start at -1, so its destructor skips `End` and the depth stays
    // with the outer one.
    if (int& depth = depths[static_cast<std::size_t>(kind)]; depth == 0) {
        ++depth;
        _kind = kind;
        _start = Profiler::Now();
    }
}

void Profiled::End() {
    --depths[static_cast<std::size_t>(_kind)];
    Profiler::Add(_kind, Profiler::Now() - _start);
}

} // namespace fennick::inline engine
