#pragma once

#include "persistence/analytics/VariableData.h"

namespace fennick::meta {

/// How a quest's progress is measured on its tracked variable, from the data it had when the quest was given.
class ICompleteType {
public:
    static void Describe(TypeBuilder<ICompleteType>& type);

    virtual ~ICompleteType() = default;

    virtual float TargetScore() const = 0;
    virtual float StartValue(const persistence::VariableData& startData,
                             const persistence::VariableData& currentData) const = 0;
    virtual float Value(const persistence::VariableData& startData,
                        const persistence::VariableData& currentData) const = 0;

    /// Not clamped: 1 or more is complete. A target of 0 gives an infinite or undefined progress.
    virtual float Progress(const persistence::VariableData& startData,
                           const persistence::VariableData& currentData) const = 0;
};

/// Gain so many points: the rises of the variable since the quest began, or its falls.
class GetScore final : public ICompleteType {
public:
    static void Describe(TypeBuilder<GetScore>& type);

    float TargetScore() const override { return _targetScore; }
    float StartValue(const persistence::VariableData&, const persistence::VariableData&) const override { return 0; }
    float Value(const persistence::VariableData& startData,
                const persistence::VariableData& currentData) const override;
    float Progress(const persistence::VariableData& startData,
                   const persistence::VariableData& currentData) const override;

    /// True counts the rises, false the falls.
    bool IsPositiveOrNegative = true;

private:
    float _targetScore = 0;
};

/// Reach a best score, or better the one of when the quest began by so much.
class MaxScore final : public ICompleteType {
public:
    static void Describe(TypeBuilder<MaxScore>& type);

    float TargetScore() const override { return _targetScore; }
    float StartValue(const persistence::VariableData& startData,
                     const persistence::VariableData& currentData) const override;
    float Value(const persistence::VariableData& startData,
                const persistence::VariableData& currentData) const override;
    float Progress(const persistence::VariableData& startData,
                   const persistence::VariableData& currentData) const override;

private:
    float _targetScore = 0;
    bool _isAttachedToStartScore = false;
};

} // namespace fennick::meta
