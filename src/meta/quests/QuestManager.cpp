/*
 * Keeps the list of running quests in memory and mirrors it in the save as a count and one record
 * per list position. The first call to QuestsData loads the list, and the other methods reach it
 * through that call, so nothing is counted or saved before the old records are in. The ageing
 * state lives in the quest asset's counted life time, while the record carries the copy that gets
 * saved: loading copies it from record to asset, and ticking copies it back. Giving, ticking and
 * removing a quest end by raising signals, through which views follow the list.
 */
#include "meta/quests/QuestManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "persistence/saving/SaveManager.h"

#include <algorithm>

namespace fennick::meta {

using persistence::SaveManager;

std::vector<std::shared_ptr<QuestData>>& QuestManager::QuestsData() {
    if (!_state->questsData) {
        LoadQuests();
    }
    return _state->questsData.value();
}

// The new list is built aside and replaces the old one only at the end. Left-out records close the
// gap: if the second of three is unreadable, the third takes index 1 and is saved under that index
// from then on.
void QuestManager::LoadQuests() {
    // Each running quest has a record of its own, so a count above the number of saved keys is damage, which must
    // not send the reservation or the walk past what the save holds.
    const int count =
        std::clamp(SaveManager::Load(QUESTS_COUNT_KEY, 0), 0, static_cast<int>(SaveManager::GetAllKeys().size()));
    std::vector<std::shared_ptr<QuestData>> quests;
    quests.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const std::string key = RecordKey(static_cast<std::size_t>(index));
        try {
            // The empty optional as default tells a missing record from one that was saved with
            // default values.
            std::optional<QuestData> record = SaveManager::Load(key, std::optional<QuestData>());
            if (!record) {
                Log::Error("The running quest {} is missing from the save; it is left out", key);
                continue;
            }
            const Asset<Quest> quest = record->Scriptable();
            if (!quest) {
                Log::Error("The running quest {} names the quest \"{}\", which cannot be found; it is left out", key,
                           record->ScriptableName);
                continue;
            }
            // The asset does not keep its own progress in the save, so a counted quest would not
            // resume where it stopped without this copy.
            if (CountedLifeTime* lifeTime = quest->CountedTime()) {
                lifeTime->StartTicks = record->StartTime;
                lifeTime->CurrentTicks = record->Time;
            }
            quests.push_back(std::make_shared<QuestData>(std::move(*record)));
        } catch (const std::exception& error) {
            Log::Error("The running quest {} cannot be read, and is left out: {}", key, error.what());
        }
    }
    _state->questsData = std::move(quests);
}

// The checks come before any change, so a refused quest leaves the list, the save and the life
// time as they were.
QuestData& QuestManager::GiveQuest(Asset<Quest> quest) {
    if (!quest) {
        throw ArgumentError("quest is null");
    }
    if (!quest->LifeTime()) {
        throw NullReferenceError(quest->Label() + " has no life time");
    }
    if (!quest->CompletionType()) {
        throw NullReferenceError(quest->Label() + " has no completion type");
    }
    // Stays 0 for a quest whose life time is not a counted one.
    std::uint64_t start = 0;
    if (CountedLifeTime* lifeTime = quest->CountedTime()) {
        start = lifeTime->InitStartTime();
        lifeTime->StartTicks = start;
        lifeTime->CurrentTicks = start;
    }
    auto& quests = QuestsData();
    const std::shared_ptr<QuestData>& record = quests.emplace_back(std::make_shared<QuestData>(quest, start));
    // A new quest goes to the end and moves no other, so the count and one record are enough: a
    // third quest writes the count 3 and the record "Quests.2". This happens whether or not auto
    // save is on.
    SaveManager::Save(QUESTS_COUNT_KEY, static_cast<int>(quests.size()));
    SaveRecord(quests.size() - 1);
    // The listeners may change the list, so the record is held.
    const std::shared_ptr<QuestData> given = record;
    _state->questReceived.Invoke(*given);
    _state->anyQuestDataChanged.Invoke();
    return *given;
}

void QuestManager::Tick(float dt) {
    auto& quests = QuestsData();
    if (!_state->questIndexesForRemove) {
        _state->questIndexesForRemove.emplace();
    }
    std::vector<int>& expired = *_state->questIndexesForRemove;
    if (expired.capacity() < 10) {
        expired.reserve(10);
    }
    // The buffer is kept between ticks for its memory, so the indexes of the last tick must be
    // cleared.
    expired.clear();
    for (std::size_t index = 0; index < quests.size(); ++index) {
        QuestData& record = *quests[index];
        const Asset<Quest> quest = record.Scriptable();
        if (!quest || !quest->LifeTime()) {
            throw NullReferenceError("The running quest \"" + record.ScriptableName + "\" has no life time");
        }
        if (CountedLifeTime* lifeTime = quest->CountedTime()) {
            // Ticked before the progress is read below, so a quest that runs out in this step is
            // dropped in this same tick.
            lifeTime->Tick(dt);
            // A clock set back moves the start along with it.
            record.StartTime = lifeTime->StartTicks;
            record.Time = lifeTime->CurrentTicks;
        }
        if (quest->LifeTime()->Progress() >= 1) {
            // Only noted here, since erasing during the walk would shift the records not yet
            // visited. With 1 and 3 noted, 3 is erased first and then 1.
            expired.push_back(static_cast<int>(index));
            _state->completionTimeOut.Invoke(record, static_cast<int>(index));
        }
    }
    // By descending index, so that the indexes still to go stay right.
    for (auto index = expired.rbegin(); index != expired.rend(); ++index) {
        quests.erase(quests.begin() + *index);
    }
    // Saved after the erasing, so that expired quests are not loaded again.
    if (_state->isAutoSave) {
        SaveQuestsData();
    }
    _state->anyQuestDataChanged.Invoke();
}

void QuestManager::RemoveQuest(const QuestData& data) {
    auto& quests = QuestsData();
    // Matched by address, not by content: a copy of a record is not found, and the call then does
    // nothing.
    const auto found = std::ranges::find_if(quests, [&](const auto& record) { return record.get() == &data; });
    if (found == quests.end()) {
        return;
    }
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps it alive while the listeners hear of it
    const std::shared_ptr<QuestData> removed = *found;
    _state->questRemoved.Invoke(*removed, static_cast<int>(found - quests.begin()));
    // A listener may have removed it already.
    std::erase(quests, removed);
    _state->anyQuestDataChanged.Invoke();
    if (_state->isAutoSave) {
        SaveQuestsData();
    }
}

// Rewrites every record, because a removal moves the later ones down a key. When the first of
// three goes, the other two are saved as "Quests.0" and "Quests.1" with the count 2. The old
// "Quests.2" is not erased here, but the count keeps it from being loaded.
void QuestManager::SaveQuestsData() {
    const auto& quests = QuestsData();
    SaveManager::Save(QUESTS_COUNT_KEY, static_cast<int>(quests.size()));
    for (std::size_t index = 0; index < quests.size(); ++index) {
        SaveRecord(index);
    }
}

Signal<QuestData&, int>& QuestManager::CompletionTimeOut() {
    return _state->completionTimeOut;
}

Signal<QuestData&>& QuestManager::QuestReceived() {
    return _state->questReceived;
}

Signal<QuestData&, int>& QuestManager::QuestRemoved() {
    return _state->questRemoved;
}

Signal<>& QuestManager::AnyQuestDataChanged() {
    return _state->anyQuestDataChanged;
}

std::string QuestManager::RecordKey(std::size_t index) {
    return fmt::format("{}{}", QUESTS_KEY, index);
}

// The index must be below the list's size; it is not checked.
void QuestManager::SaveRecord(std::size_t index) {
    SaveManager::Save(RecordKey(index), *QuestsData()[index]);
}

} // namespace fennick::meta
