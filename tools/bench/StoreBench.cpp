// Writes to the device's store, committed to SQLite at the end of their frame as the game's are.

#include "bench/Measure.h"
#include "bench/Stage.h"
#include "engine/device/KeyValueStore.h"
#include "platform/store/Database.h"

#include <fmt/core.h>

namespace fennick::bench {
namespace {

/// `keys` entries change in one frame; the frame, and with it the commit, is timed.
void StoreWrite(benchmark::State& state) {
    const auto keys = static_cast<int>(state.range(0));
    KeyValueStore& store = KeyValueStore::Get();
    std::vector<std::string> names;
    for (int key = 0; key < keys; ++key) {
        names.push_back(fmt::format("Bench/Key{}", key));
    }
    int value = 0;
    Report report(state);
    report.Start();
    for (auto _ : state) {
        ++value;
        for (int key = 0; key < keys; ++key) {
            store.SetInt(names[key], value + key);
        }
        Stage::Get().Step();
    }
    // Which of the keys the file holds with their last values, read past the store.
    std::vector<int> found(keys, 0);
    platform::Database(Stage::Get().DataFolder() / "store.sqlite")
        .Run("SELECT key, value FROM entries", {}, [&](platform::Database::Row row) {
            for (int key = 0; key < keys; ++key) {
                if (row[0] == StoredValue(names[key]) && row[1] == StoredValue(std::int64_t{value + key})) {
                    found[key] = 1;
                }
            }
        });
    StateHash hash;
    for (const int each : found) {
        hash.Add(each);
    }
    report.Finish(hash);
    state.counters["keys"] = keys;
}
BENCHMARK(StoreWrite)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fennick::bench
