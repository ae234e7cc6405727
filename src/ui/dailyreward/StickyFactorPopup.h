#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Static.h"
#include "meta/quests/RealTimeTimer.h"
#include "ui/dailyreward/DailyRewardView.h"
#include "ui/dailyreward/StickyFactorConfig.h"
#include "ui/popups/Popup.h"

#include <optional>

namespace fennick::ui {

/// The daily reward: one reward a period, each collection buying the next rung of a shop item's upgrade ladder.
/// It opens by itself, through the popup graph, while a reward waits.
class StickyFactorPopup final : public PopupWithCondition {
public:
    static void Describe(TypeBuilder<StickyFactorPopup>& type);

    static constexpr std::string_view PREFS_TIMER_KEY = "Meta.Daily.Timer";
    static constexpr std::string_view PREFS_CAN_EARN_KEY = "Meta.Daily.CanTake";
    static constexpr std::string_view PREFS_LAST_EARN_COUNT_KEY = "Meta.Daily.LEarnCount";

    /// Whether a reward waits, once the period has been looked at.
    bool IsOpen() const override { return CanShow(); }
    static bool CanShow();

    static bool CanEarn();
    static void SetCanEarn(bool canEarn);

    /// When the period is over, a reward waits and a new period starts now. Missed periods add up to one reward.
    static void RequestToResetBlocker();

    void UpdateViews();
    void UpdateButton();

    /// Collects the waiting day. A purchase that fails spends nothing.
    void EarnReward();

    /// Collects while a reward waits, and closes otherwise.
    void CollectButton();

    /// What the `dayIndex`th collection of a run pays: the rung it buys, at most the top one.
    static meta::IReward* DailyRewardFor(meta::ShopItem& rewards, int dayIndex);

private:
    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override { RequestToResetBlocker(); }

    std::vector<Handle<DailyRewardView>> _dailyRewardViews;
    Handle<Text> _collectText;
    Handle<Image> _collectTextBg;
    Color _canCollectColor = {1, 0.92156863f, 0.015686275f, 1};
    Color _collectedColor = Color::White();
    std::string _canCollectText = "collect!";
    std::string _collectedText = "close";
    Handle<StickyFactorConfig> _config;

    static inline Static<std::optional<meta::RealTimeTimer>> _realTimeTimer;
    static inline Static<std::optional<bool>> _canEarn;
};

} // namespace fennick::ui
