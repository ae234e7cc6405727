/*
 * Measures quest progress by comparing the variable's data from the quest's start with its current
 * data. Both measures work out a value first and divide it by the target score, so a result of 1
 * means the target is reached.
 */
#include "meta/quests/CompletionTypes.h"

namespace fennick::meta {

namespace {

constexpr std::string_view CompletionNamespace = "Corvane.Meta.Runtime.Quests.CompletionTypes";

} // namespace

using persistence::VariableData;

void ICompleteType::Describe(TypeBuilder<ICompleteType>& type) {
    type.Namespace(std::string(CompletionNamespace));
}

void GetScore::Describe(TypeBuilder<GetScore>& type) {
    type.Base<ICompleteType>()
        .Namespace(std::string(CompletionNamespace))
        .Field("IsPositiveOrNegative", &GetScore::IsPositiveOrNegative)
        .Field("_targetScore", &GetScore::_targetScore);
}

// Rises and falls are separate running totals, so a fall does not cancel points gained. With rises
// of 120 at the start and 150 now, the value is 30.
float GetScore::Value(const VariableData& startData, const VariableData& currentData) const {
    return IsPositiveOrNegative ? currentData.AddValue() - startData.AddValue()
                                : currentData.ReducedValue() - startData.ReducedValue();
}

float GetScore::Progress(const VariableData& startData, const VariableData& currentData) const {
    return Value(startData, currentData) / _targetScore;
}

void MaxScore::Describe(TypeBuilder<MaxScore>& type) {
    type.Base<ICompleteType>()
        .Namespace(std::string(CompletionNamespace))
        .Field("_targetScore", &MaxScore::_targetScore)
        .Field("_isAttachedToStartScore", &MaxScore::_isAttachedToStartScore);
}

// Attached, the old best is the baseline to beat; otherwise counting starts at 0 and an earlier
// best already counts.
float MaxScore::StartValue(const VariableData& startData, const VariableData& /*currentData*/) const {
    return _isAttachedToStartScore ? startData.MaxValue() : 0;
}

float MaxScore::Value(const VariableData& startData, const VariableData& currentData) const {
    return currentData.MaxValue() - StartValue(startData, currentData);
}

float MaxScore::Progress(const VariableData& startData, const VariableData& currentData) const {
    // With a best of 80 at the start, 100 now and a target of 40, the progress is 20 / 40 = 0.5
    // when attached and 100 / 40 = 2.5 when not.
    return Value(startData, currentData) / _targetScore;
}

} // namespace fennick::meta
