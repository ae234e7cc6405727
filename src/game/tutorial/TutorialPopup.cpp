/*
 * Fades in the panel for the configured input, pauses the game once the fade is done, and on a
 * press lifts the pause and closes. `OnStart` and `OnOpened` both lead to `StartTutorial`, just as
 * a press and the popup's closing both lead to `EndTutorial`; `_isStarted` makes the repeated call
 * do nothing.
 */
#include "game/tutorial/TutorialPopup.h"

#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Fades.h"
#include "events/channel/EventManager.h"

namespace fennick::game {

using events::EventManager;
using events::MainEnumEvent;

void TutorialPopup::ControlPrompt::Describe(TypeBuilder<ControlPrompt>& type) {
    type.Field("type", &ControlPrompt::type).Field("panel", &ControlPrompt::panel);
}

void TutorialPopup::Describe(TypeBuilder<TutorialPopup>& type) {
    type.Namespace("Core.UI.Popups")
        .Base<ui::Popup>()
        .Field("_controlPrompts", &TutorialPopup::_controlPrompts)
        .Field("_animationDuration", &TutorialPopup::_animationDuration)
        .Operation("StartTutorial", &TutorialPopup::StartTutorial)
        .Operation("EndTutorial", &TutorialPopup::EndTutorial)
        .Operation("OnOpened", &TutorialPopup::OnOpened);
}

void TutorialPopup::OnStart() {
    StartTutorial();
    Callbacks().Closed.Add({this, &TutorialPopup::OnClosed});
}

void TutorialPopup::DisableAllControlPrompts() {
    for (const ControlPrompt& prompt : _controlPrompts) {
        if (prompt.panel) {
            prompt.panel->Owner().SetActive(false);
        }
    }
}

// The first entry of a type wins if the list has several; null if there is none.
const TutorialPopup::ControlPrompt* TutorialPopup::GetPromptByType(session::ControlType type) const {
    for (const ControlPrompt& prompt : _controlPrompts) {
        if (prompt.type == type) {
            return &prompt;
        }
    }
    return nullptr;
}

void TutorialPopup::StartTutorial() {
    if (_isStarted) {
        return;
    }
    const Asset<session::InputConfig> config = session::InputConfig::Instance();
    ShowControlPrompt(config ? config->GetType() : session::ControlType::Taps);
    _isStarted = true;
    Started.Invoke();
}

void TutorialPopup::ShowControlPrompt(session::ControlType type) {
    const ControlPrompt* prompt = GetPromptByType(type);
    // With no panel to show there is no fade and so no pause, yet the tutorial still counts as
    // started and the next press ends it.
    if (!prompt || !prompt->panel) {
        return;
    }
    CanvasGroup& panel = *prompt->panel;
    panel.SetAlpha(0);
    panel.Owner().SetActive(true);
    _fade.Kill();
    // Unscaled time lets the fade finish even when game time is slowed or stopped; `Pause` depends
    // on that finish.
    _fade = TweenAlpha(panel, 1, _animationDuration).WithUnscaledTime().Then({this, &TutorialPopup::Pause});
}

void TutorialPopup::OnUpdate() {
    if (_isStarted && Input::Get().Pointer().wasPressed) {
        EndTutorial();
    }
}

void TutorialPopup::EndTutorial() {
    if (!_isStarted) {
        return;
    }
    // Cleared before `Close`, because the `Closed` callback leads back into this method and has to
    // stop at the check above.
    _isStarted = false;
    // A press can come before the fade is done. Killing it keeps `Pause` from running after the
    // popup has gone, and `Unpause` then finds nothing to undo.
    _fade.Kill();
    Unpause();
    Close();
    Ended.Invoke();
}

void TutorialPopup::Pause() {
    if (!_isPaused) {
        _isPaused = true;
        EventManager::Invoke(MainEnumEvent::Pause);
    }
}

void TutorialPopup::Unpause() {
    if (_isPaused) {
        _isPaused = false;
        EventManager::Invoke(MainEnumEvent::Pause);
    }
}

} // namespace fennick::game
