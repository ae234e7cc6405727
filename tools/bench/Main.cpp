// Times the engine's hot paths and the game's frame on the real engine, headless. Each benchmark reports its
// allocations per iteration and a checksum of what it computed.

#include "bench/Stage.h"
#include "engine/core/Log.h"
#include "platform/system/Process.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <atomic>

namespace {

/// The console's report, which also counts the benchmarks that could not do their work.
class Reporter final : public benchmark::ConsoleReporter {
public:
    /// Plain, for logs.
    Reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            failures += run.error_occurred ? 1 : 0;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    int failures = 0;
};

} // namespace

int main(int argc, char** argv) {
    // Warnings and errors go to standard error, the information lines the game writes while loading would drown the
    // report; an error in the log fails the run.
    fennick::Log::SetConsoleLevel(fennick::LogLevel::Warning);
    std::atomic<int> errors = 0;
    const fennick::LogTap tap(
        [&](const fennick::LogEntry& entry) { errors += entry.level >= fennick::LogLevel::Error ? 1 : 0; });

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Reporter reporter;
    try {
        fennick::platform::KeepFreedMemory();
        fennick::bench::Stage::Open();
        benchmark::RunSpecifiedBenchmarks(&reporter);
        fennick::bench::Stage::Close();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
    benchmark::Shutdown();
    if (reporter.failures > 0) {
        fmt::print(stderr, "bench: {} benchmarks failed\n", reporter.failures);
        return 1;
    }
    if (errors > 0) {
        fmt::print(stderr, "bench: {} errors in the log\n", errors.load());
        return 1;
    }
    return 0;
}
