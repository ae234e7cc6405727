#pragma once

#include "engine/core/Static.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace fennick::inline engine {

/// What a stretch of code marked with `Profiled` spends its time on.
enum class Spent : std::uint8_t { Physics, Navigation, Baking, Drawing };

/// Adds up, by what it is spent on, the time taken by the stretches of code marked with `Profiled`. It is off until
/// `Start`, and while it is off a stretch reads no clock and costs one test of a flag. A stretch inside another of the
/// same kind counts once, as part of the outer one.
class Profiler {
public:
    static constexpr std::size_t KindCount = 4;

    struct Total {
        std::int64_t nanoseconds = 0;
        std::int64_t stretches = 0;

        double Milliseconds() const { return static_cast<double>(nanoseconds) / 1e6; }
    };

    /// Starts counting afresh.
    static void Start();
    static void Stop();

    static bool IsOn() {
        const Totals* totals = _totals.Find();
        return totals && totals->isOn.load(std::memory_order_relaxed);
    }

    /// So far, since `Start`. Safe to read while other threads count.
    static Total TotalOf(Spent kind);

private:
    friend class Profiled;

    struct Totals {
        std::atomic<bool> isOn = false;
        std::array<std::atomic<std::int64_t>, KindCount> nanoseconds{};
        std::array<std::atomic<std::int64_t>, KindCount> stretches{};
    };

    static std::int64_t Now();
    static void Add(Spent kind, std::int64_t nanoseconds);

    /// Made by the first `Start`, so that until then a stretch tests a null pointer.
    static inline Static<Totals> _totals;
};

/// Counts the time until it goes out of scope, if the profiler was on when it was made.
class Profiled {
public:
    explicit Profiled(Spent kind) {
        if (Profiler::IsOn()) [[unlikely]] {
            Begin(kind);
        }
    }

    ~Profiled() {
        if (_start >= 0) [[unlikely]] {
            End();
        }
    }

    Profiled(const Profiled&) = delete;
    Profiled& operator=(const Profiled&) = delete;

private:
    void Begin(Spent kind);
    void End();

    std::int64_t _start = -1;
    Spent _kind{};
};

} // namespace fennick::inline engine
