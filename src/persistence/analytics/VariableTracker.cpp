/*
 * Folds each new value or change into a record per key, then stores, announces and saves it.
 * Updates share one path: `GetDataAnyWay` finds, loads or makes the record, `FoldInt` or
 * `FoldFloat` works out the figures, and `ApplyData` puts the result in `datas` and `saveQueue`.
 * `Track` ties an owner's signal to that path until `EndTrack`. All of it shares the one `state`.
 */
#include "persistence/analytics/VariableTracker.h"

#include "engine/core/Errors.h"
#include "engine/core/Static.h"
#include "persistence/analytics/AnalyticsConfig.h"
#include "persistence/saving/SaveManager.h"

#include <cmath>
#include <limits>

namespace fennick::persistence {
namespace {

struct TrackerState {
    // The auto-save switch is copied once, so later edits of the configuration do not reach it,
    // whereas `IsTracking` asks the configuration on every call.
    TrackerState() : isAutoSave(AnalyticsConfig::Instance()->IsAutoSave()) {}

    bool isAutoSave;
    std::map<std::string, VariableData, std::less<>> datas;
    // Holds the latest record for each key, so several changes between two saves cost one write.
    std::map<std::string, VariableData, std::less<>> saveQueue;
    std::map<std::string, std::unique_ptr<IEventData>, std::less<>> tracking;
    Signal<const VariableData&> dataChange;
};

Static<TrackerState> state;

bool IsTracking() {
    return AnalyticsConfig::Instance()->EnableVariableTracking;
}

std::string SaveKey(std::string_view key) {
    return std::string(VariableTracker::PREFS_KEY) + std::string(key);
}

/// Ints are summed in 64 bits and stop at the ends of an int: a long run's sums must not wrap round to negatives.
int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// `change` is the signed step to `current`. Going from 50 to 30 gives -20: the maximum stays 50,
// the rises stay as they were, and the falls grow by 20. The maximum of a new record starts at 0,
// so values below zero leave it there.
void FoldInt(VariableData& data, std::int64_t current, std::int64_t change) {
    data.MaxIntValue = std::max(data.MaxIntValue, Saturated(current));
    data.CurrentIntValue = Saturated(current);
    data.AddIntValue = Saturated(data.AddIntValue + std::max<std::int64_t>(change, 0));
    data.ReducedIntValue = Saturated(data.ReducedIntValue - std::min<std::int64_t>(change, 0));
    data.Type = TrackingVariableType::Int;
}

void FoldFloat(VariableData& data, float current, float change) {
    data.MaxFloatValue = std::max(data.MaxFloatValue, current);
    data.CurrentFloatValue = current;
    data.AddFloatValue += std::max(change, 0.f);
    data.ReducedFloatValue += std::abs(std::min(change, 0.f));
    data.Type = TrackingVariableType::Float;
}

// Does nothing when the entry is of another type, which lets `EndTrack` try int and float in turn.
template <class T>
void Remove(IEventData& entry) {
    if (auto* data = dynamic_cast<TrackedEventData<T>*>(&entry)) {
        data->Event->Remove(data->Action);
    }
}

} // namespace

bool VariableTracker::IsAutoSave() {
    return state->isAutoSave;
}

void VariableTracker::SetIsAutoSave(bool isAutoSave) {
    state->isAutoSave = isAutoSave;
}

const std::map<std::string, VariableData, std::less<>>& VariableTracker::Datas() {
    return state->datas;
}

Signal<const VariableData&>& VariableTracker::DataChange() {
    return state->dataChange;
}

template <class T>
void VariableTracker::Track(std::string_view key, T value, Signal<T>& event) {
    if (!IsTracking()) {
        return;
    }
    if (state->tracking.contains(key)) {
        throw ArgumentError(fmt::format("key {} already added", key));
    }
    // The handler outlives this call, so it owns a copy of the key instead of the caller's view.
    Delegate<void(T)> action = [key = std::string(key)](T changed) { UpdateValue(key, changed); };
    event.Add(action);
    state->tracking.emplace(std::string(key), std::make_unique<TrackedEventData<T>>(event, std::move(action)));
    // The starting value is folded in like any other: with 70 saved as current, a start at 0 adds
    // 70 to the falls.
    UpdateValue(key, value);
}

void VariableTracker::StartTrack(std::string_view defaultKey, int value, Signal<int>& event) {
    Track(defaultKey, value, event);
}

void VariableTracker::StartTrack(std::string_view defaultKey, float value, Signal<float>& event) {
    Track(defaultKey, value, event);
}

void VariableTracker::EndTrack(std::string_view defaultKey) {
    if (!IsTracking()) {
        return;
    }
    const auto found = state->tracking.find(defaultKey);
    if (found == state->tracking.end()) {
        throw ArgumentError(fmt::format("key {} not found", defaultKey));
    }
    // Keeps the entry alive past the erase, because `Remove` still needs its event and handler.
    const std::unique_ptr<IEventData> entry = std::move(found->second);
    state->tracking.erase(found);
    Remove<int>(*entry);
    Remove<float>(*entry);
}

void VariableTracker::BindKey(std::string_view defaultKey) {
    if (!IsTracking()) {
        return;
    }
    // Nothing is folded in, but the record is still queued for saving and announced through
    // `DataChange`.
    ApplyData(defaultKey, GetDataAnyWay(defaultKey));
}

void VariableTracker::UpdateValue(std::string_view defaultKey, int value) {
    if (!IsTracking()) {
        return;
    }
    VariableData data = GetDataAnyWay(defaultKey);
    // The step is taken in 64 bits, as the distance between two ints may not fit in one.
    FoldInt(data, value, std::int64_t{value} - data.CurrentIntValue);
    ApplyData(defaultKey, std::move(data));
}

void VariableTracker::UpdateValue(std::string_view defaultKey, float value) {
    if (!IsTracking()) {
        return;
    }
    VariableData data = GetDataAnyWay(defaultKey);
    FoldFloat(data, value, value - data.CurrentFloatValue);
    ApplyData(defaultKey, std::move(data));
}

void VariableTracker::AddValue(std::string_view defaultKey, int count) {
    if (!IsTracking()) {
        return;
    }
    VariableData data = GetDataAnyWay(defaultKey);
    // The whole count goes into the sums even when the current value stops at the end: 2147483600
    // plus 100 is kept as 2147483647, yet the rises grow by 100.
    FoldInt(data, std::int64_t{data.CurrentIntValue} + count, count);
    ApplyData(defaultKey, std::move(data));
}

void VariableTracker::AddValue(std::string_view defaultKey, float count) {
    if (!IsTracking()) {
        return;
    }
    VariableData data = GetDataAnyWay(defaultKey);
    FoldFloat(data, data.CurrentFloatValue + count, count);
    ApplyData(defaultKey, std::move(data));
}

bool VariableTracker::TryGetData(std::string_view defaultKey, VariableData& data) {
    // Cleared first, so that a failed lookup leaves nothing of the caller's earlier record.
    data = {};
    if (!IsTracking()) {
        return false;
    }
    if (const auto found = state->datas.find(defaultKey); found != state->datas.end()) {
        data = found->second;
        return true;
    }
    // Through the save service, so that whichever back end saved it, it is found.
    if (std::optional<VariableData> saved = SaveManager::Load(SaveKey(defaultKey), std::optional<VariableData>())) {
        data = *saved;
        state->datas.insert_or_assign(std::string(defaultKey), std::move(*saved));
        return true;
    }
    return false;
}

void VariableTracker::SaveAllDirty() {
    if (!IsTracking()) {
        return;
    }
    // The queue is swapped for an empty one before the loop, so a record queued during the writing
    // waits for the next save and does not alter the map being walked.
    for (const auto& [key, data] : std::exchange(state->saveQueue, {})) {
        SaveManager::Save(SaveKey(key), data);
    }
}

// A record made here is put in `datas` but not queued; saving is left to `ApplyData`. The updates
// work on a copy of what this returns.
VariableData& VariableTracker::GetDataAnyWay(std::string_view key) {
    if (const auto found = state->datas.find(key); found != state->datas.end()) {
        return found->second;
    }
    VariableData data;
    if (const std::string saveKey = SaveKey(key); SaveManager::HasKey(saveKey)) {
        data = SaveManager::Load(saveKey, VariableData());
    } else {
        data.Key = key;
    }
    return state->datas.insert_or_assign(std::string(key), std::move(data)).first->second;
}

// Both maps are updated before the signal, so a listener that looks the key up finds the new
// figures. The record comes by value, as the caller may pass a reference into `datas` itself.
void VariableTracker::ApplyData(std::string_view key, VariableData data) {
    state->saveQueue.insert_or_assign(std::string(key), data);
    state->datas.insert_or_assign(std::string(key), data);
    state->dataChange.Invoke(data);
    if (state->isAutoSave) {
        SaveAllDirty();
    }
}

} // namespace fennick::persistence
