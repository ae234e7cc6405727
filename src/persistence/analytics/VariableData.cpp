/*
 * Directs each figure of a record to its int or its float field, as `Type` says, and fetches
 * records for those who hold only a key. `GetValue` picks the figure, and the accessors go through
 * `Read` and `Write`, so the choice of field is made in these two alone.
 */
#include "persistence/analytics/VariableData.h"

#include "foundation/guards/Exceptions.h"
#include "persistence/analytics/VariableTracker.h"

#include <cmath>
#include <limits>

namespace fennick::persistence {
namespace {

// The enum value is printed as its number: a `TrackingType` of 7 ends the message with 7.
foundation::ArgumentOutOfRangeError OutOfRange(std::string_view parameter, auto value) {
    return foundation::ArgumentOutOfRangeError(
        parameter, fmt::format("argument out of range; actual value was {}", static_cast<int>(value)));
}

} // namespace

void VariableData::Describe(TypeBuilder<VariableData>& type) {
    type.Field("Key", &VariableData::Key)
        .Field("Type", &VariableData::Type)
        .Field("MaxIntValue", &VariableData::MaxIntValue)
        .Field("CurrentIntValue", &VariableData::CurrentIntValue)
        .Field("AddIntValue", &VariableData::AddIntValue)
        .Field("ReducedIntValue", &VariableData::ReducedIntValue)
        .Field("MaxFloatValue", &VariableData::MaxFloatValue)
        .Field("CurrentFloatValue", &VariableData::CurrentFloatValue)
        .Field("AddFloatValue", &VariableData::AddFloatValue)
        .Field("ReducedFloatValue", &VariableData::ReducedFloatValue);
}

float VariableData::GetValue(TrackingType trackingType) const {
    switch (trackingType) {
    case TrackingType::Max:
        return MaxValue();
    case TrackingType::Current:
        return CurrentValue();
    case TrackingType::Added:
        return AddValue();
    case TrackingType::Reduced:
        return ReducedValue();
    }
    throw OutOfRange("trackingType", trackingType);
}

float VariableData::Read(float floatField, int intField) const {
    switch (Type) {
    case TrackingVariableType::Int:
        // A float holds whole numbers exactly only up to 16777216, so 16777217 reads as 16777216.
        return static_cast<float>(intField);
    case TrackingVariableType::Float:
        return floatField;
    }
    throw OutOfRange("Type", Type);
}

void VariableData::Write(float& floatField, int& intField, float value) const {
    switch (Type) {
    case TrackingVariableType::Int:
        // Truncated toward zero; what lies beyond an int stops at its end, rather than being undefined.
        intField = std::isnan(value) ? 0
                                     : static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(),
                                                                           std::numeric_limits<int>::max()));
        return;
    case TrackingVariableType::Float:
        floatField = value;
        return;
    }
    throw OutOfRange("Type", Type);
}

void TrackingVariable::Describe(TypeBuilder<TrackingVariable>& type) {
    type.Field("Key", &TrackingVariable::Key);
}

VariableData TrackingVariable::GetData() const {
    VariableData data;
    if (VariableTracker::TryGetData(Key, data)) {
        return data;
    }
    // Creates the record in the tracker, so the second lookup finds it. With tracking off both
    // lookups fail, and the returned record has an empty `Key` too.
    VariableTracker::BindKey(Key);
    VariableTracker::TryGetData(Key, data);
    return data;
}

} // namespace fennick::persistence
