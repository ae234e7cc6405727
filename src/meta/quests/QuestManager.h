#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "meta/quests/QuestData.h"

#include <memory>
#include <optional>

namespace fennick::meta {

/// The running quests: it gives and removes them, ages them on each tick and saves them under "Quests.".
class QuestManager {
public:
    static constexpr std::string_view QUESTS_COUNT_KEY = "Quests.Count";
    static constexpr std::string_view QUESTS_KEY = "Quests.";

    QuestManager() = delete;

    /// Loaded on first use. A record keeps its place in the list until it is removed.
    static std::vector<std::shared_ptr<QuestData>>& QuestsData();

    /// Reads the saved list anew. A record that cannot be read, or whose quest cannot be found, is logged and
    /// left out, so that the others still load.
    static void LoadQuests();

    /// Starts the quest now and saves it. Throws an `ArgumentError` for no quest, and a `NullReferenceError` for
    /// one without a life time or a completion type.
    static QuestData& GiveQuest(Asset<Quest> quest);

    /// Ages every quest by `dt` seconds of game time (and real-time ones by the clock) and drops those that ran
    /// out, without their rewards.
    static void Tick(float dt);

    /// Does nothing for a record that is not in the list.
    static void RemoveQuest(const QuestData& data);

    static void SaveQuestsData();

    /// A quest ran out in a tick, with its index before the removal. It is not raised with `QuestRemoved`.
    static Signal<QuestData&, int>& CompletionTimeOut();
    static Signal<QuestData&>& QuestReceived();
    /// Before the record leaves the list, with its index.
    static Signal<QuestData&, int>& QuestRemoved();
    /// After each give, removal and tick, also when nothing changed.
    static Signal<>& AnyQuestDataChanged();

    /// Whether ticks and removals save. True at start.
    static bool IsAutoSave() { return _state->isAutoSave; }
    static void SetIsAutoSave(bool isAutoSave) { _state->isAutoSave = isAutoSave; }

private:
    struct State {
        std::optional<std::vector<std::shared_ptr<QuestData>>> questsData;
        std::optional<std::vector<int>> questIndexesForRemove;
        Signal<QuestData&, int> completionTimeOut;
        Signal<QuestData&> questReceived;
        Signal<QuestData&, int> questRemoved;
        Signal<> anyQuestDataChanged;
        bool isAutoSave = true;
    };

    static std::string RecordKey(std::size_t index);
    static void SaveRecord(std::size_t index);

    static inline Static<State> _state;
};

} // namespace fennick::meta
