#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/data/References.h"
#include "meta/quests/QuestData.h"

#include <memory>

namespace fennick::ui {

class QuestProgressBar;
class RewardPresentor;

/// One running quest in a section: its title, progress and reward, and the button that collects it.
class QuestPresentor final : public Component {
public:
    static void Describe(TypeBuilder<QuestPresentor>& type);

    void UpdateView(const std::shared_ptr<meta::QuestData>& data);

    /// Gives the reward of a completed quest, once, and removes the quest; a quest without a reward is removed
    /// all the same. Does nothing for one not complete, or no longer running.
    void EarnRewardButton();

private:
    Handle<Text> _headerText;
    Handle<Image> _icon;
    Handle<QuestProgressBar> _progressBar;
    Handle<RewardPresentor> pricePresentor;
    std::shared_ptr<meta::QuestData> _data;
};

} // namespace fennick::ui
