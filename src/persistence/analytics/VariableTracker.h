#pragma once

#include "engine/core/Signal.h"
#include "persistence/analytics/VariableData.h"

#include <map>

namespace fennick::persistence {

/// Marks what the tracker holds for a key that follows an owner's change event.
struct IEventData {
    virtual ~IEventData() = default;
};

/// The owner's event, and the tracker's handler on it.
template <class T>
struct TrackedEventData final : IEventData {
    TrackedEventData(Signal<T>& event, Delegate<void(T)> action) : Event(&event), Action(std::move(action)) {}

    Signal<T>* Event;
    Delegate<void(T)> Action;
};

using IntEventData = TrackedEventData<int>;
using FloatEventData = TrackedEventData<float>;

/// Keeps, for any named quantity of the game, its highest and current values and the sums of its rises and falls,
/// saved under "Analytics." and the key. With tracking switched off in `AnalyticsConfig`, every call does nothing
/// and every read finds nothing.
class VariableTracker {
public:
    static constexpr std::string_view PREFS_KEY = "Analytics.";

    VariableTracker() = delete;

    /// Taken from `AnalyticsConfig` when the tracker is first used. Off, changes wait for `SaveAllDirty`.
    static bool IsAutoSave();
    static void SetIsAutoSave(bool isAutoSave);

    /// The records known in this run.
    static const std::map<std::string, VariableData, std::less<>>& Datas();

    /// Follows a value that its owner announces through `event`, starting from `value`. The owner ends it with
    /// `EndTrack` before its event goes. A key already followed throws an `ArgumentError`.
    static void StartTrack(std::string_view defaultKey, int value, Signal<int>& event);
    static void StartTrack(std::string_view defaultKey, float value, Signal<float>& event);

    /// Throws an `ArgumentError` for a key that is not followed.
    static void EndTrack(std::string_view defaultKey);

    /// Makes the record, or loads it, and saves it, so that it can be read before anything changed.
    static void BindKey(std::string_view defaultKey);

    /// Folds in a new absolute value.
    static void UpdateValue(std::string_view defaultKey, int value);
    static void UpdateValue(std::string_view defaultKey, float value);

    /// Folds in a change, up or down.
    static void AddValue(std::string_view defaultKey, int count);
    static void AddValue(std::string_view defaultKey, float count);

    /// The record, from this run or from the save; an all-zero one and false when there is none. It makes none.
    static bool TryGetData(std::string_view defaultKey, VariableData& data);

    static void SaveAllDirty();

    /// After every change of a record.
    static Signal<const VariableData&>& DataChange();

private:
    static VariableData& GetDataAnyWay(std::string_view key);
    static void ApplyData(std::string_view key, VariableData data);

    template <class T>
    static void Track(std::string_view key, T value, Signal<T>& event);
};

} // namespace fennick::persistence
