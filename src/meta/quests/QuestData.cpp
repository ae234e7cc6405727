/*
 * Ties a saved quest record to its quest asset and answers questions about its progress. The
 * record stores only the asset's name, and the asset is looked up from it when first needed.
 * Progress then goes through the quest's completion type, which compares the stored start data
 * with the variable's present data.
 */
#include "meta/quests/QuestData.h"

#include "engine/core/Errors.h"
#include "engine/data/Assets.h"
#include "meta/quests/QuestsConfig.h"

namespace fennick::meta {

void QuestData::Describe(TypeBuilder<QuestData>& type) {
    type.Namespace("Core.Meta.Quests")
        .Field("ScriptableName", &QuestData::ScriptableName)
        .Field("StartData", &QuestData::StartData)
        .Field("StartTime", &QuestData::StartTime)
        .Field("Time", &QuestData::Time);
}

QuestData::QuestData(Asset<Quest> so, std::uint64_t startTime) : QuestData(so, startTime, startTime) {}

// Takes the variable's present data as the baseline; without a quest there is no variable to read,
// so the baseline is empty.
QuestData::QuestData(Asset<Quest> so, std::uint64_t startTime, std::uint64_t currentTime)
    : QuestData(so, startTime, currentTime, so ? so->AttachedVariable().GetData() : persistence::VariableData()) {}

QuestData::QuestData(Asset<Quest> so, std::uint64_t startTime, std::uint64_t currentTime,
                     persistence::VariableData startData)
    : StartData(std::move(startData)), StartTime(startTime), Time(currentTime) {
    SetScriptable(so);
}

Asset<Quest> QuestData::Scriptable() const {
    // Only a successful lookup is kept, so a quest that was not found is searched for again on the
    // next call.
    if (!_scriptable && !ScriptableName.empty()) {
        _scriptable =
            Assets::Get().Find<Quest>(QuestsConfig::Instance()->ScriptablesResourcesPath + "/" + ScriptableName);
    }
    return _scriptable;
}

void QuestData::SetScriptable(Asset<Quest> quest) {
    // Name and cached asset change together, since `Scriptable` does not compare them once an
    // asset is cached.
    ScriptableName = quest ? quest->Name() : std::string();
    _scriptable = quest;
}

Quest& QuestData::Checked() const {
    const Asset<Quest> quest = Scriptable();
    if (!quest) {
        throw NullReferenceError("The quest \"" + ScriptableName + "\" cannot be found");
    }
    return *quest;
}

ICompleteType& QuestData::Completion() const {
    Quest& quest = Checked();
    if (!quest.CompletionType()) {
        throw NullReferenceError(quest.Label() + " has no completion type");
    }
    return *quest.CompletionType();
}

float QuestData::Progress() const {
    return Completion().Progress(StartData, Checked().AttachedVariable().GetData());
}

float QuestData::Value() const {
    return Completion().Value(StartData, Checked().AttachedVariable().GetData());
}

float QuestData::StartValue() const {
    return Completion().StartValue(StartData, Checked().AttachedVariable().GetData());
}

float QuestData::EndValue() const {
    // For a best score attached to a start of 80 with a target of 40 this is 120; where the start
    // value is 0 it is the target itself.
    return StartValue() + Completion().TargetScore();
}

bool QuestData::TryGetRemainingTime(Clock::Ticks& time) const {
    // Null for a life time that counts no ticks and for a missing one alike; `time` is then left
    // untouched. The ticks come from the quest's shared life time, not from this record's
    // `StartTime` and `Time`.
    const CountedLifeTime* lifeTime = Checked().CountedTime();
    if (!lifeTime) {
        return false;
    }
    // Read as signed, so that an overdue quest gives a negative span.
    time = Clock::Ticks(static_cast<std::int64_t>(lifeTime->RemainingTicks()));
    return true;
}

} // namespace fennick::meta
