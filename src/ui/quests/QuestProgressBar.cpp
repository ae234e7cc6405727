/*
 * Draws a quest's progress from two whole numbers. One comparison decides whether the quest is
 * complete, and that result drives the completion mark, the choice of text and the fill when there
 * is no positive target. Each of the three parts may be left unset and is then skipped.
 */
#include "ui/quests/QuestProgressBar.h"

#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace fennick::ui {

void QuestProgressBar::Describe(TypeBuilder<QuestProgressBar>& type) {
    type.Namespace("Core.UI.Quests")
        .Field("_progressText", &QuestProgressBar::_progressText)
        .Field("_progressTextFormat", &QuestProgressBar::_progressTextFormat)
        .Field("_completedText", &QuestProgressBar::_completedText)
        .Field("_completed", &QuestProgressBar::_completed)
        .Field("_filling", &QuestProgressBar::_filling);
}

void QuestProgressBar::UpdateView(int currentValue, int targetValue) {
    // QuestPresentor keeps the current value of an unfinished quest below the target, at most 9
    // for a target of 10, so this comparison agrees with the quest's own state.
    const bool isCompleted = currentValue >= targetValue;
    if (_completed) {
        _completed->SetActive(isCompleted);
    }
    if (_progressText) {
        std::string text = _completedText;
        if (!isCompleted) {
            try {
                // With the default format, 3 of 10 reads "3/10", and the fill below becomes 0.3.
                text = fmt::format(fmt::runtime(_progressTextFormat), currentValue, targetValue);
            } catch (const fmt::format_error&) {
                // A format that does not parse is shown as it stands, so the error does not stop
                // the fill from being updated.
                text = _progressTextFormat;
            }
        }
        _progressText->SetText(text);
    }
    if (_filling) {
        // No target to divide by: full when complete, else empty.
        _filling->SetFillAmount(targetValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(targetValue)
                                : isCompleted   ? 1.0f
                                                : 0.0f);
    }
}

} // namespace fennick::ui
