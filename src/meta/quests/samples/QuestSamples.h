#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Static.h"
#include "engine/data/References.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "meta/quests/QuestData.h"

#include <memory>

namespace fennick::meta {

// Samples of the quests at work: a component that gives a quest, a source of a tracked variable, and a window that
// lists and ticks the running quests.

/// Gives its quest when told.
class AddQuest final : public Component {
public:
    static void Describe(TypeBuilder<AddQuest>& type);

    void Give();

    Asset<Quest> SO;
};

/// Counts wolves killed into the tracked variable "wolfs kills", and shows the count.
class WolfKiller final : public Component {
public:
    static constexpr std::string_view KillsKey = "wolfs kills";

    static void Describe(TypeBuilder<WolfKiller>& type);

    void KillWolf();

private:
    void OnFirstFrame() override;

    Handle<Text> _killBar;
    int _wolfsKills = 0;
};

/// One running quest with its figures and time left, and a button that collects it once it is complete.
class QuestPanel final : public Component {
public:
    static void Describe(TypeBuilder<QuestPanel>& type);

    /// Shows the quest, or hides the panel for none.
    void UpdateData(const std::shared_ptr<QuestData>& data);

    /// Gives the reward of a complete quest, if it has one, and removes the quest.
    void CompleteQuest();

private:
    Handle<Text> _questNameText;
    Handle<Text> _questDescriptionText;
    Handle<Slider> _progressSlider;
    Handle<Text> _startValueText;
    Handle<Text> _currentValueText;
    Handle<Text> _endValueText;
    Handle<Text> _remainingTimeText;
    Handle<SceneObject> _earnRewardButton;
    std::shared_ptr<QuestData> _data;
};

/// Lists the running quests, a panel each, and ticks the quests itself while enabled.
class QuestsWindow final : public Component {
public:
    static void Describe(TypeBuilder<QuestsWindow>& type);

    void UpdatePanels();

    const std::vector<Handle<QuestPanel>>& Panels() const { return _questPanels; }

    Asset<QuestPanel> PanelTemplate;
    Handle<SceneObject> Parent;
    float _updateDelay = 0.9f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine QuestsTick();

    std::vector<Handle<QuestPanel>> _questPanels;

    /// The game time of the last tick, shared by every window.
    static inline Static<double> _previewTickTime;
};

} // namespace fennick::meta
