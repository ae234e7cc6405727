/*
 * Runs the daily reward, from the timer that frees a reward to the row of days and the collect
 * button. `RequestToResetBlocker` sets the flag when a period ends, `EarnReward` buys the next
 * rung and clears it, and `UpdateViews` redraws the days from the flag and the saved count. The
 * timer and the flag are static, so they are shared by all popups and can be asked without one.
 */
#include "engine/core/Errors.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "meta/economic/rewards/Rewards.h"
#include "meta/upgrades/IUpgradeHolder.h"
#include "persistence/config/ConfigAttributes.h"
#include "persistence/saving/SaveManager.h"
#include "presentation/sound/SoundPlayer.h"
#include "ui/dailyreward/RewardUpgrade.h"
#include "ui/dailyreward/StickyFactorPopup.h"

#include <fmt/format.h>

#include <algorithm>

namespace fennick::ui {

using persistence::SaveManager;

void StickyFactorConfig::Describe(TypeBuilder<StickyFactorConfig>& type) {
    type.Namespace("Corvane.Modules.Meta.Runtime.StickyFactor")
        .Attribute(persistence::ConfigGroupAttribute("Meta"))
        .Field("DelayBetweenNextRewardInSeconds", &StickyFactorConfig::_delayBetweenNextRewardInSeconds)
        .Field("Rewards", &StickyFactorConfig::_rewards);
}

void RewardUpgrade::Describe(TypeBuilder<RewardUpgrade>& type) {
    type.Base<meta::UpgradeReward>().Field("_reward", &RewardUpgrade::_reward);
}

void RewardUpgrade::TakeReward() {
    if (_reward) {
        _reward->TakeReward();
    }
}

void DailyRewardView::Describe(TypeBuilder<DailyRewardView>& type) {
    type.Namespace("Core.UI.StickyFactor")
        .Field("_dayText", &DailyRewardView::_dayText)
        .Field("_dayTextFormat", &DailyRewardView::_dayTextFormat)
        .Field("_header", &DailyRewardView::_header)
        .Field("_rewardText", &DailyRewardView::_rewardText)
        .Field("_rewardTextFormat", &DailyRewardView::_rewardTextFormat)
        .Field("_earnedToggle", &DailyRewardView::_earnedToggle)
        .Field("_todayMark", &DailyRewardView::_todayMark);
}

void DailyRewardView::UpdateView(meta::IReward* reward, int dayIndex, bool isEarned) {
    if (_dayText) {
        // The format comes from data, so it can only be checked at run time. With "day {0}", index
        // 0 gives "day 1".
        _dayText->SetText(fmt::format(fmt::runtime(_dayTextFormat), dayIndex + 1));
    }
    if (_earnedToggle) {
        _earnedToggle->SetActive(isEarned);
    }
    if (_rewardText) {
        // A rung wraps the reward it pays, so it is unwrapped first to find the currency. A null
        // reward, a rung without one and a reward that is not currency all leave the text empty.
        const auto* rung = dynamic_cast<const RewardUpgrade*>(reward);
        const auto* currency = dynamic_cast<const meta::CurrencyReward*>(rung ? rung->Reward() : reward);
        _rewardText->SetText(currency ? fmt::format(fmt::runtime(_rewardTextFormat), currency->Count()) : "");
    }
    // Kept as a bare pointer: the view does not own the reward, which must outlive its use here.
    _reward = reward;
    _isEarned = isEarned;
}

void DailyRewardView::SetToday(bool isToday) {
    _isToday = isToday;
    if (_todayMark) {
        _todayMark->SetActive(isToday);
    }
}

void StickyFactorPopup::Describe(TypeBuilder<StickyFactorPopup>& type) {
    type.Namespace("Core.UI.StickyFactor")
        .Base<PopupWithCondition>()
        .Field("_dailyRewardViews", &StickyFactorPopup::_dailyRewardViews)
        .Field("_collectText", &StickyFactorPopup::_collectText)
        .Field("_collectTextBg", &StickyFactorPopup::_collectTextBg)
        .Field("_canCollectColor", &StickyFactorPopup::_canCollectColor)
        .Field("_collectedColor", &StickyFactorPopup::_collectedColor)
        .Field("_canCollectText", &StickyFactorPopup::_canCollectText)
        .Field("_collectedText", &StickyFactorPopup::_collectedText)
        .Operation("UpdateViews", &StickyFactorPopup::UpdateViews)
        .Operation("UpdateButton", &StickyFactorPopup::UpdateButton)
        .Operation("EarnReward", &StickyFactorPopup::EarnReward)
        .Operation("CollectButton", &StickyFactorPopup::CollectButton);
}

// The period is looked at first, so one that has just ended already counts in this answer.
bool StickyFactorPopup::CanShow() {
    RequestToResetBlocker();
    return CanEarn();
}

// Read from the save once and cached from then on. With nothing saved the default of 1 means that
// a reward waits.
bool StickyFactorPopup::CanEarn() {
    if (!*_canEarn) {
        *_canEarn = SaveManager::Load<int>(PREFS_CAN_EARN_KEY, 1) == 1;
    }
    return _canEarn->value();
}

// Changes the cache and the save together; a change to the save alone would go unseen once the
// flag is cached.
void StickyFactorPopup::SetCanEarn(bool canEarn) {
    *_canEarn = canEarn;
    SaveManager::Save<int>(PREFS_CAN_EARN_KEY, canEarn ? 1 : 0);
}

void StickyFactorPopup::RequestToResetBlocker() {
    const Handle<StickyFactorConfig> config = StickyFactorConfig::Instance();
    // Created at first use, with the period the config holds at that moment.
    if (!*_realTimeTimer) {
        _realTimeTimer->emplace(std::string(PREFS_TIMER_KEY), config->DelayBetweenNextRewardInSeconds());
    }
    if (!_realTimeTimer->value().IsTimeOut()) {
        return;
    }
    SetCanEarn(true);
    // The new period runs from now, not from the end of the last one, so a late visit moves the
    // next reward later as well.
    _realTimeTimer->value().ResetTimerToNow();
    if (!config->Rewards()) {
        throw NullReferenceError("StickyFactorConfig has no Rewards");
    }
    const auto rungs = static_cast<int>(config->Rewards()->GetUpgrades().size());
    // A finished run starts over only when a new period begins. With 7 rungs a saved 7 goes back
    // to 0 here, and a saved 6 stays.
    if (SaveManager::Load<int>(PREFS_LAST_EARN_COUNT_KEY, 0) >= rungs) {
        SaveManager::Save<int>(PREFS_LAST_EARN_COUNT_KEY, 0);
    }
}

// The config is taken here because `UpdateViews`, called from `OnStart`, goes through it.
void StickyFactorPopup::OnAwake() {
    _config = StickyFactorConfig::Instance();
}

void StickyFactorPopup::OnStart() {
    RequestToResetBlocker();
    UpdateViews();
}

meta::IReward* StickyFactorPopup::DailyRewardFor(meta::ShopItem& rewards, int dayIndex, int collected) {
    const std::vector<meta::UpgradeReward*> rungs = rewards.GetUpgrades();
    if (rungs.empty()) {
        throw InvalidOperationError(rewards.Label() + " has no upgrade ladder of day rewards");
    }
    const int length = static_cast<int>(rungs.size());
    // A collection buys the rung after the one reached, and the top one again once there. A day already collected
    // was collected with the ladder at its own index.
    int reached = dayIndex;
    // A day still to come starts from the ladder's present place and takes one step for each
    // collection before it. With 2 collected, day 2 takes no step and day 4 takes two.
    if (dayIndex >= collected) {
        reached = rewards.CurrentUpgradeIndex();
        for (int day = collected; day < dayIndex; ++day) {
            reached = meta::PlaceUpgradeIndex(reached + 1, length, rewards.IsLoopedUpgrades());
        }
    }
    // The cap keeps the top rung paying: of 7 rungs, reaching index 6 gives min(7, 6), the last
    // one again. A collected day 1 gives rung 2.
    return rungs[static_cast<std::size_t>(std::min(reached + 1, length - 1))];
}

void StickyFactorPopup::UpdateViews() {
    meta::ShopItem& rewards = *_config->Rewards();
    const std::vector<meta::Product>& days = rewards.Products();
    // A damaged count far below zero would have the ladder walked day by day up from it.
    const int count =
        std::clamp(SaveManager::Load<int>(PREFS_LAST_EARN_COUNT_KEY, 0), 0, static_cast<int>(days.size()));
    // Checked before anything is drawn. Spare views are allowed, but they are left as they are.
    if (_dailyRewardViews.size() < days.size()) {
        throw InvalidOperationError(
            fmt::format("The daily reward has {} day views for {} days", _dailyRewardViews.size(), days.size()));
    }
    for (std::size_t index = 0; index < days.size(); ++index) {
        const int day = static_cast<int>(index);
        _dailyRewardViews[index]->UpdateView(DailyRewardFor(rewards, day, count), day, day < count);
        // No day is marked while nothing waits, nor when the count equals the number of days, as
        // then each day is already earned.
        _dailyRewardViews[index]->SetToday(CanEarn() && day == count);
    }
    UpdateButton();
}

void StickyFactorPopup::UpdateButton() {
    const bool canEarn = CanEarn();
    if (_collectText) {
        _collectText->SetText(canEarn ? _canCollectText : _collectedText);
    }
    if (_collectTextBg) {
        _collectTextBg->SetColor(canEarn ? _canCollectColor : _collectedColor);
    }
}

void StickyFactorPopup::EarnReward() {
    meta::ShopItem& rewards = *_config->Rewards();
    // Read before `TryBuy`, since a purchase can move the ladder. From index 2 the count saved
    // below is 3.
    const int reached = rewards.CurrentUpgradeIndex();
    if (!rewards.TryBuy()) {
        return;
    }
    // The flag and the count are both set before `UpdateViews`, which reads them to mark the days
    // and label the button.
    SetCanEarn(false);
    SaveManager::Save<int>(PREFS_LAST_EARN_COUNT_KEY, reached + 1);
    UpdateViews();
}

// The press that collects leaves the popup open with its button relabelled, and the next one
// closes it. If the purchase fails the flag stays set, so another press tries again.
void StickyFactorPopup::CollectButton() {
    if (CanEarn()) {
        // Closing clicks of itself.
        presentation::SoundPlayer::PlaySoundFx("Click");
        EarnReward();
    } else {
        Close();
    }
}

} // namespace fennick::ui
