/*
 * Shows the quest system from the scene's side: one component gives a quest, one feeds a tracked
 * variable, and a window lists the running quests. The window's routine ticks the quest manager,
 * whose change signal calls the window back to hand each panel the record at its position. A panel
 * collects its quest through the manager, and the resulting signal refreshes the panels again.
 */
#include "meta/quests/samples/QuestSamples.h"

#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "meta/quests/QuestManager.h"
#include "persistence/analytics/VariableTracker.h"

#include <fmt/format.h>

namespace fennick::meta {

namespace {

constexpr std::string_view SamplesNamespace = "Corvane.Meta.Usage.Quests.Scripts";

// Lets a component work with some of its labels left unassigned.
void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

void AddQuest::Describe(TypeBuilder<AddQuest>& type) {
    type.Namespace(std::string(SamplesNamespace)).Field("SO", &AddQuest::SO).Operation("Give", &AddQuest::Give);
}

// With no quest assigned, the manager's ArgumentError passes through to the caller.
void AddQuest::Give() {
    QuestManager::GiveQuest(SO);
}

void WolfKiller::Describe(TypeBuilder<WolfKiller>& type) {
    type.Namespace(std::string(SamplesNamespace))
        .Field("_KillBar", &WolfKiller::_killBar)
        .Field("_wolfsKills", &WolfKiller::_wolfsKills)
        .Operation("KillWolf", &WolfKiller::KillWolf);
}

void WolfKiller::OnFirstFrame() {
    SetText(_killBar, fmt::format("{}", _wolfsKills));
    persistence::VariableTracker::UpdateValue(KillsKey, 0);
}

void WolfKiller::KillWolf() {
    ++_wolfsKills;
    SetText(_killBar, fmt::format("{}", _wolfsKills));
    // Passes the running total, not the one kill just added.
    persistence::VariableTracker::UpdateValue(KillsKey, _wolfsKills);
}

void QuestPanel::Describe(TypeBuilder<QuestPanel>& type) {
    type.Namespace(std::string(SamplesNamespace) + ".UI")
        .Field("_questNameText", &QuestPanel::_questNameText)
        .Field("_questDescriptionText", &QuestPanel::_questDescriptionText)
        .Field("_progressSlider", &QuestPanel::_progressSlider)
        .Field("_startValueText", &QuestPanel::_startValueText)
        .Field("_currentValueText", &QuestPanel::_currentValueText)
        .Field("_endValueText", &QuestPanel::_endValueText)
        .Field("_remainingTimeText", &QuestPanel::_remainingTimeText)
        .Field("_earnRewardButton", &QuestPanel::_earnRewardButton)
        .Operation("CompleteQuest", &QuestPanel::CompleteQuest);
}

// The panel shares ownership of the record, so its data stays valid even after the manager has
// dropped the quest.
void QuestPanel::UpdateData(const std::shared_ptr<QuestData>& data) {
    _data = data;
    Owner().SetActive(data != nullptr);
    if (!data) {
        return;
    }
    const Asset<Quest> quest = data->Scriptable();
    // Without the quest asset, the name stored in the record still tells which quest this is.
    SetText(_questNameText, quest ? quest->HeaderName() : data->ScriptableName);
    SetText(_questDescriptionText, quest ? quest->Description() : std::string());
    const float progress = data->Progress();
    if (_progressSlider) {
        _progressSlider->SetValue(progress);
    }
    SetText(_startValueText, fmt::format("{}", data->StartValue()));
    SetText(_currentValueText, fmt::format("{}", data->Value()));
    SetText(_endValueText, fmt::format("{}", data->EndValue()));
    Clock::Ticks remaining{};
    if (data->TryGetRemainingTime(remaining)) {
        // Hours are not wrapped into days, while minutes and seconds are the rest below 60,
        // without padding: 90,065 seconds show as 25:1:5.
        const auto hours = std::chrono::floor<std::chrono::hours>(remaining);
        const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(remaining).count() % 60;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count() % 60;
        SetText(_remainingTimeText, fmt::format("{0}:{1}:{2}", hours.count(), minutes, seconds));
    } else {
        SetText(_remainingTimeText, "infinity");
    }
    if (_earnRewardButton) {
        // Uses the same progress value as the slider, so a full slider and the button appear
        // together.
        _earnRewardButton->SetActive(progress >= 1);
    }
}

// Checks completion itself, so a call that does not come from the button cannot collect an
// unfinished quest.
void QuestPanel::CompleteQuest() {
    if (!_data || _data->Progress() < 1) {
        return;
    }
    auto& running = QuestManager::QuestsData();
    // The panel may still hold a quest that has expired or been collected. Looking it up in the
    // running list keeps its reward from being given again.
    if (std::ranges::find(running, _data) == running.end()) {
        return;
    }
    // Removing the quest raises signals that reach UpdateData and replace _data, so a copy keeps
    // the record alive until the removal is done.
    const std::shared_ptr<QuestData> data = _data;
    if (IReward* reward = data->Scriptable()->Reward()) {
        reward->TakeReward();
    }
    QuestManager::RemoveQuest(*data);
}

void QuestsWindow::Describe(TypeBuilder<QuestsWindow>& type) {
    type.Namespace(std::string(SamplesNamespace) + ".UI")
        .Field("PanelTemplate", &QuestsWindow::PanelTemplate)
        .Field("Parent", &QuestsWindow::Parent)
        .Field("_updateDelay", &QuestsWindow::_updateDelay);
}

void QuestsWindow::OnCreate() {
    _questPanels.reserve(QuestManager::QuestsData().size());
    UpdatePanels();
}

void QuestsWindow::OnEnable() {
    StartRoutine(QuestsTick());
    QuestManager::AnyQuestDataChanged().Add({this, &QuestsWindow::UpdatePanels});
}

// Takes the same object and method pair that OnEnable added, so a disabled window no longer hears
// of changes.
void QuestsWindow::OnDisable() {
    QuestManager::AnyQuestDataChanged().Remove({this, &QuestsWindow::UpdatePanels});
}

Routine QuestsWindow::QuestsTick() {
    QuestManager::SetIsAutoSave(true);
    while (true) {
        co_await Seconds(_updateDelay);
        const double now = Time::Get().Now();
        // The time of the last tick is shared, so two windows split the elapsed time instead of
        // both counting it. If one ticks at 10.0 and the other at 10.2, the second passes only
        // 0.2. After a window was closed, its first tick covers the gap since the last one.
        QuestManager::Tick(static_cast<float>(now - *_previewTickTime));
        *_previewTickTime = now;
    }
}

// Panels are matched to quests by position. They are added when short but not destroyed when too
// many, so when a quest leaves, the later ones move up one panel.
void QuestsWindow::UpdatePanels() {
    const auto& quests = QuestManager::QuestsData();
    for (std::size_t index = 0; index < quests.size(); ++index) {
        if (index == _questPanels.size()) {
            // The template is needed only when a panel must be added, so a window without one
            // fails at the first quest, not on creation.
            if (!PanelTemplate) {
                throw NullReferenceError(Owner().Name() + " has no quest panel template");
            }
            _questPanels.emplace_back(&Instantiate(*PanelTemplate, {.parent = Parent ? Parent : Handle(&Owner())}));
        }
        // An empty handle keeps its slot, so that the panels after it still match their quests.
        if (_questPanels[index]) {
            _questPanels[index]->UpdateData(quests[index]);
        }
    }
    // Surplus panels are hidden for reuse: with three panels and one quest, those at 1 and 2 get
    // no data.
    for (std::size_t index = quests.size(); index < _questPanels.size(); ++index) {
        if (_questPanels[index]) {
            _questPanels[index]->UpdateData(nullptr);
        }
    }
}

} // namespace fennick::meta
