#pragma once

#include "engine/data/TypeBuilder.h"

namespace fennick::persistence {

/// Which set of fields of a `VariableData` is live.
enum class TrackingVariableType { Int = 0, Float = 1 };

/// Which of the four figures of a record to read.
enum class TrackingType { Max = 0, Current = 1, Added = 2, Reduced = 3 };

/// What the tracker knows of one named quantity: its highest and last values, and the sums of its rises and falls.
/// Saved as JSON text with the fields in this order.
struct VariableData {
    static void Describe(TypeBuilder<VariableData>& type);

    // Each reads the float field or the int one by `Type`, and writes the int one truncated toward zero. Any other
    // `Type` throws an `ArgumentOutOfRangeError`.

    float MaxValue() const { return Read(MaxFloatValue, MaxIntValue); }
    void SetMaxValue(float value) { Write(MaxFloatValue, MaxIntValue, value); }
    float CurrentValue() const { return Read(CurrentFloatValue, CurrentIntValue); }
    void SetCurrentValue(float value) { Write(CurrentFloatValue, CurrentIntValue, value); }
    float AddValue() const { return Read(AddFloatValue, AddIntValue); }
    void SetAddValue(float value) { Write(AddFloatValue, AddIntValue, value); }
    float ReducedValue() const { return Read(ReducedFloatValue, ReducedIntValue); }
    void SetReducedValue(float value) { Write(ReducedFloatValue, ReducedIntValue, value); }

    /// Throws an `ArgumentOutOfRangeError` naming "trackingType" for a value outside the four.
    float GetValue(TrackingType trackingType) const;

    bool operator==(const VariableData&) const = default;

    std::string Key;
    TrackingVariableType Type = TrackingVariableType::Int;
    int MaxIntValue = 0;
    int CurrentIntValue = 0;
    int AddIntValue = 0;
    int ReducedIntValue = 0;
    float MaxFloatValue = 0;
    float CurrentFloatValue = 0;
    float AddFloatValue = 0;
    float ReducedFloatValue = 0;

private:
    float Read(float floatField, int intField) const;
    void Write(float& floatField, int& intField, float value) const;
};

/// A tracked variable picked by its key, for those that only read it: quests, unlock rules, skins.
struct TrackingVariable {
    static void Describe(TypeBuilder<TrackingVariable>& type);

    /// The record, made and saved if there was none; an all-zero one while tracking is off.
    VariableData GetData() const;

    std::string Key;
};

} // namespace fennick::persistence
