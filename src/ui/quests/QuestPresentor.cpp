#include "ui/quests/QuestPresentor.h"

#include "meta/quests/QuestManager.h"
#include "ui/presenters/PricePresenters.h"
#include "ui/quests/QuestProgressBar.h"

#include <algorithm>
#include <cmath>

namespace fennick::ui {

using meta::QuestManager;

void QuestPresentor::Describe(TypeBuilder<QuestPresentor>& type) {
    type.Namespace("Core.UI.Quests")
        .Field("_headerText", &QuestPresentor::_headerText)
        .Field("_icon", &QuestPresentor::_icon)
        .Field("_progressBar", &QuestPresentor::_progressBar)
        .Field("pricePresentor", &QuestPresentor::pricePresentor)
        .Operation("EarnRewardButton", &QuestPresentor::EarnRewardButton);
}

void QuestPresentor::UpdateView(const std::shared_ptr<meta::QuestData>& data) {
    _data = data;
    const Asset<meta::Quest> quest = data->Scriptable();
    if (_headerText) {
        _headerText->SetText(quest ? quest->HeaderName() : data->ScriptableName);
    }
    if (_progressBar) {
        // Both ends measured from the same zero: for a best score attached to its start, the best itself against
        // the end value, so that the bar is full exactly when the quest is complete.
        const int target = static_cast<int>(std::floor(data->EndValue()));
        const int current = static_cast<int>(std::floor(data->StartValue() + data->Value()));
        _progressBar->UpdateView(data->IsCompleted() ? std::max(current, target) : std::min(current, target - 1),
                                 target);
    }
    if (pricePresentor && quest) {
        pricePresentor->UpdateView(quest->Reward());
    }
}

void QuestPresentor::EarnRewardButton() {
    if (!_data || std::ranges::find(QuestManager::QuestsData(), _data) == QuestManager::QuestsData().end() ||
        !_data->IsCompleted()) {
        return;
    }
    const std::shared_ptr<meta::QuestData> data = _data;
    if (meta::IReward* reward = data->Scriptable()->Reward()) {
        reward->TakeReward();
    }
    QuestManager::RemoveQuest(*data);
}

} // namespace fennick::ui
