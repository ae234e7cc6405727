#pragma once

#include "engine/data/References.h"
#include "engine/scene/Component.h"
#include "meta/quests/QuestData.h"
#include "meta/quests/QuestsConfig.h"
#include "meta/quests/RealTimeTimer.h"

#include <optional>

namespace fennick::ui {

class QuestPresentor;
class QuestsSectionHeader;

/// One quest set of the quest popup: it draws a fresh set from its pool whenever its timer has run out, and shows
/// the set's running quests in its fixed slots.
class QuestsSection final : public Component {
public:
    static void Describe(TypeBuilder<QuestsSection>& type);

    /// Makes the timer, shows the set and follows the quest manager's changes until disabled.
    void Init(std::string timerKey, meta::QuestsConfig::QuestsTypeInfo info);

    void UpdateData();

    /// When the timer has run out: restarts it, drops the set's running quests without their rewards and gives a
    /// new random draw from the pool.
    void RequestToResetQuests();

    void UpdateQuests();

    /// Whether the last update left a slot empty.
    bool IsAnyQuestReceived() const { return _isAnyQuestReceived; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Listens to the quest manager's changes, once.
    void Follow();

    bool IsInSet(const meta::QuestData& data) const;

    Handle<QuestsSectionHeader> _header;
    std::vector<Handle<QuestPresentor>> _questPresentors;
    std::optional<meta::RealTimeTimer> _timer;
    meta::QuestsConfig::QuestsTypeInfo _info;
    bool _isAnyQuestReceived = false;
    /// Set while an update runs, so that the changes it makes to the quests do not start another.
    bool _isUpdating = false;
};

} // namespace fennick::ui
