#pragma once

#include "engine/device/Clock.h"
#include "meta/quests/Quest.h"

#include <cstdint>

namespace fennick::meta {

/// The saved record of a running quest: the quest asset by name, the tracked variable's data when it was given,
/// and its start and last ticks.
class QuestData {
public:
    static void Describe(TypeBuilder<QuestData>& type);

    QuestData() = default;
    QuestData(Asset<Quest> so, std::uint64_t startTime);
    QuestData(Asset<Quest> so, std::uint64_t startTime, std::uint64_t currentTime);
    QuestData(Asset<Quest> so, std::uint64_t startTime, std::uint64_t currentTime, persistence::VariableData startData);

    /// Loaded from the quest folder on first use; empty when the name is empty or nothing lies there.
    Asset<Quest> Scriptable() const;
    void SetScriptable(Asset<Quest> quest);

    // Measured on the attached variable's data as it is now. They throw when the quest is missing or has no
    // completion type.

    float Progress() const;
    float Value() const;
    float StartValue() const;
    float EndValue() const;
    bool IsCompleted() const { return Progress() >= 1; }

    /// False for a quest that never runs out; otherwise the time left, negative once overdue.
    bool TryGetRemainingTime(Clock::Ticks& time) const;

    std::string ScriptableName;
    persistence::VariableData StartData;
    std::uint64_t StartTime = 0;
    std::uint64_t Time = 0;

private:
    Quest& Checked() const;
    ICompleteType& Completion() const;

    mutable Asset<Quest> _scriptable;
};

} // namespace fennick::meta
