#pragma once

#include "engine/canvas/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "meta/economic/rewards/IReward.h"

#include <string>

namespace fennick::ui {

/// One day of the daily reward: its number, what it pays, and a mark once it has been collected.
class DailyRewardView final : public Component {
public:
    static void Describe(TypeBuilder<DailyRewardView>& type);

    /// `dayIndex` counts from 0 and shows from 1.
    void UpdateView(meta::IReward* reward, int dayIndex, bool isEarned);

    meta::IReward* Reward() const { return _reward; }
    bool IsEarned() const { return _isEarned; }

    /// Marks the day whose reward waits to be collected now.
    void SetToday(bool isToday);
    bool IsToday() const { return _isToday; }

private:
    Handle<Text> _dayText;
    std::string _dayTextFormat = "day {0}";
    Handle<Text> _header;
    /// Shows the count of a currency reward through `_rewardTextFormat`.
    Handle<Text> _rewardText;
    std::string _rewardTextFormat = "{0}";
    Handle<SceneObject> _earnedToggle;
    Handle<SceneObject> _todayMark;
    bool _isEarned = false;
    bool _isToday = false;
    meta::IReward* _reward = nullptr;
};

} // namespace fennick::ui
