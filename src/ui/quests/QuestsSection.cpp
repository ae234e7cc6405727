/*
 * Runs one quest set: its timer, its random draw and its slots. Init stores the set, and
 * UpdateData then does the work, first replacing the quests if the time is out, next filling the
 * slots and last updating the header. While enabled, the section repeats this whenever the quest
 * manager reports a change. Since the manager's list is shared, records are first filtered down to
 * those whose quest is in this set.
 */
#include "ui/quests/QuestsSection.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/collections/ArrayExtensions.h"
#include "meta/quests/QuestManager.h"
#include "ui/quests/QuestPresentor.h"
#include "ui/quests/QuestsSectionHeader.h"

#include <deque>

namespace fennick::ui {

using meta::QuestData;
using meta::QuestManager;

void QuestsSection::Describe(TypeBuilder<QuestsSection>& type) {
    type.Namespace("Core.UI.Quests")
        .Field("_header", &QuestsSection::_header)
        .Field("_questPresentors", &QuestsSection::_questPresentors);
}

void QuestsSection::Init(std::string timerKey, meta::QuestsConfig::QuestsTypeInfo info) {
    // The duration has to be read before the next line moves the info away.
    _timer.emplace(std::move(timerKey), info.RefusedTimeSeconds);
    _info = std::move(info);
    // Needs both the timer and the set stored above: without a timer it returns at once, and the
    // set decides which records belong here.
    UpdateData();
    Follow();
}

void QuestsSection::OnEnable() {
    // Enabling can come before Init; there is nothing to show yet, and Init itself starts the
    // listening.
    if (_timer) {
        Follow();
    }
}

void QuestsSection::Follow() {
    // Init and OnEnable can both lead here, so an earlier listener is taken off first; otherwise
    // one change would run the update twice.
    QuestManager::AnyQuestDataChanged().Remove({this, &QuestsSection::UpdateData});
    QuestManager::AnyQuestDataChanged().Add({this, &QuestsSection::UpdateData});
}

void QuestsSection::OnDisable() {
    QuestManager::AnyQuestDataChanged().Remove({this, &QuestsSection::UpdateData});
}

void QuestsSection::UpdateData() {
    if (_isUpdating || !_timer) {
        return;
    }
    _isUpdating = true;
    try {
        RequestToResetQuests();
        UpdateQuests();
    } catch (...) {
        // Were the flag left set after an error, every later update would return at the top.
        _isUpdating = false;
        throw;
    }
    _isUpdating = false;
    if (_header) {
        _header->SectionUpdate(*_timer, false);
    }
}

void QuestsSection::RequestToResetQuests() {
    // The timer is checked here too, because this method is public and can be called before Init.
    if (!_timer || !_timer->IsTimeOut()) {
        return;
    }
    // First, so that the updates that the changes below cause find the timer running.
    _timer->ResetTimerToNow();

    // The records are gathered first, because removing them changes the manager's list, which must
    // not happen while it is being walked. The shared pointers keep each record alive during its
    // removal.
    std::deque<std::shared_ptr<QuestData>> dropped;
    for (const std::shared_ptr<QuestData>& record : QuestManager::QuestsData()) {
        if (IsInSet(*record)) {
            dropped.push_back(record);
        }
    }
    while (!dropped.empty()) {
        QuestManager::RemoveQuest(*dropped.front());
        dropped.pop_front();
    }

    std::size_t count = _info.AddedQuestCount;
    // Keeps the draw within the pool: asking for 5 from a pool of 3 logs a warning and gives 3,
    // where index 3 would read past the end.
    if (count > _info.Quests.size()) {
        Log::Warning("массив квестов меньше чем количество добавляемых квестов");
        count = _info.Quests.size();
    }
    // A copy is shuffled, so the stored set keeps its order. Taking entries from the front then
    // uses each pool entry at most once per draw.
    std::vector<Asset<meta::Quest>> pool = _info.Quests;
    foundation::Shuffle(pool);
    for (std::size_t index = 0; index < count; ++index) {
        QuestManager::GiveQuest(pool[index]);
    }
}

void QuestsSection::UpdateQuests() {
    std::vector<std::shared_ptr<QuestData>> records;
    for (const std::shared_ptr<QuestData>& record : QuestManager::QuestsData()) {
        if (IsInSet(*record)) {
            records.push_back(record);
        }
    }
    for (std::size_t index = 0; index < _questPresentors.size(); ++index) {
        const Handle<QuestPresentor>& presentor = _questPresentors[index];
        if (!presentor) {
            continue;
        }
        SceneObject& slot = presentor->Owner();
        // Records fill the slots in the manager's order. With 3 slots, 2 records hide the last
        // slot, while 5 records leave the last two unshown.
        if (index < records.size()) {
            if (!slot.IsActive()) {
                slot.SetActive(true);
            }
            presentor->UpdateView(records[index]);
            _isAnyQuestReceived = false;
        } else if (slot.IsActive()) {
            slot.SetActive(false);
            _isAnyQuestReceived = true;
        }
    }
}

bool QuestsSection::IsInSet(const QuestData& data) const {
    // Membership goes by the quest asset itself, not by name. A record whose quest is not found
    // belongs to no set, so this section neither shows nor drops it.
    const Asset<meta::Quest> quest = data.Scriptable();
    return quest && std::ranges::any_of(_info.Quests, [&](const Asset<meta::Quest>& pooled) {
               return pooled && pooled.Get() == quest.Get();
           });
}

} // namespace fennick::ui
