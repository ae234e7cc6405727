#pragma once

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <string_view>

namespace fennick::bench {

/// How many times the program has allocated so far, on any thread.
std::uint64_t AllocationCount();

/// A checksum of what a benchmark computed, so that a change that does less shows in its output.
class StateHash {
public:
    StateHash& Add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            _value = (_value ^ ((value >> (byte * 8)) & 0xff)) * 0x100000001b3;
        }
        return *this;
    }
    StateHash& Add(double value) { return Add(std::bit_cast<std::uint64_t>(value)); }
    StateHash& Add(float value) { return Add(double{value}); }
    StateHash& Add(int value) { return Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    StateHash& Add(std::string_view text) {
        for (const char letter : text) {
            Add(static_cast<std::uint64_t>(letter));
        }
        return *this;
    }

    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325;
};

/// Counts the allocations of the timed loop that it wraps, and reports them with the state hash.
class Report {
public:
    explicit Report(benchmark::State& state) : _state(state) {}

    /// Call just before the timed loop.
    void Start() { _start = AllocationCount(); }

    /// Call right after it; work between the two that is not to be counted goes inside `Pause`.
    void Finish(const StateHash& hash);

    /// Runs `work` with the clock and the allocation count stopped.
    template <class Work>
    void Pause(Work&& work) {
        _state.PauseTiming();
        const std::uint64_t before = AllocationCount();
        work();
        _excluded += AllocationCount() - before;
        _state.ResumeTiming();
    }

private:
    benchmark::State& _state;
    std::uint64_t _start = 0;
    std::uint64_t _excluded = 0;
};

} // namespace fennick::bench
