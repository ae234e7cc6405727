/*
 * Opens and closes windows by switching their bodies on and off. WindowController looks a window
 * up by object name and activates it, and the window keeps the close action it was given.
 * RestartLevel and NextLevel end in Deactivate, which runs that action before it hides the body.
 */
#include "ui/windows/Windows.h"

#include "engine/core/Log.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "presentation/sound/SoundPlayer.h"
#include "session/levels/LevelManager.h"

namespace fennick::ui {

void WindowObject::Describe(TypeBuilder<WindowObject>& type) {
    type.Field("body", &WindowObject::body).Operation("Deactivate", &WindowObject::Deactivate);
}

void WindowObject::Activete(const Delegate<void(WindowObject&)>& endActiveAction, Callback close, bool hasEndAction) {
    // Stored before the end action runs, so an end action that calls Deactivate already meets the
    // close action of this opening. An empty `close` replaces the one from an earlier opening.
    closeAction = std::move(close);
    if (body) {
        body->SetActive(true);
    }
    // The typed overload wraps its delegate in a lambda, so the wrapper is set even where the
    // delegate inside is empty. The flag tells whether there is anything to call.
    if (hasEndAction) {
        endActiveAction(*this);
    }
}

void WindowObject::Deactivate() {
    // Runs while the body is still active, so the action meets the window as it was shown.
    if (closeAction) {
        closeAction();
    }
    if (body) {
        body->SetActive(false);
    }
}

void WindowController::Describe(TypeBuilder<WindowController>& type) {
    type.Field("windows", &WindowController::windows);
}

Handle<WindowObject> WindowController::FindWindow(std::string_view name) const {
    for (const Handle<WindowObject>& window : windows) {
        // Unset entries are passed over, and the first match in list order wins when two objects
        // share a name.
        if (window && window->Owner().Name() == name) {
            return window;
        }
    }
    Log::Error("There is no window named {}", name);
    return {};
}

void FailWindow::Describe(TypeBuilder<FailWindow>& type) {
    type.Base<WindowObject>()
        .Field("_stage", &FailWindow::_stage)
        .Field("_cont", &FailWindow::_cont)
        .Field("_lose", &FailWindow::_lose)
        .Operation("Initialize", &FailWindow::Initialize)
        .Operation("RestartLevel", &FailWindow::RestartLevel)
        .Operation("WatchADAndContinue", &FailWindow::WatchADAndContinue);
}

void FailWindow::Initialize() {
    if (_stage) {
        // The index goes into the text as it is: 3 reads "Level: 3".
        _stage->SetText("Level: " + std::to_string(session::LevelManager::CurrentLevelIndex()));
    }
}

void FailWindow::RestartLevel() {
    presentation::SoundPlayer::PlaySoundFx("Click");
    Deactivate();
}

void FailWindow::WatchADAndContinue() {
    Log::Error("Invoke ADS");
}

void WInWindow::Describe(TypeBuilder<WInWindow>& type) {
    type.Base<WindowObject>()
        .Field("doubleRew", &WInWindow::doubleRew)
        .Field("Star1", &WInWindow::Star1)
        .Field("Star2", &WInWindow::Star2)
        .Field("Star3", &WInWindow::Star3)
        .Field("Star1P", &WInWindow::Star1P)
        .Field("Star2P", &WInWindow::Star2P)
        .Field("Star3P", &WInWindow::Star3P)
        .Field("grayStar", &WInWindow::grayStar)
        .Field("collectedStar", &WInWindow::collectedStar)
        .Field("levelNumber", &WInWindow::levelNumber)
        .Field("CointsCount", &WInWindow::CointsCount)
        .Operation("Initialize", &WInWindow::Initialize)
        .Operation("DoubleReward", &WInWindow::DoubleReward)
        .Operation("RestartLevel", &WInWindow::RestartLevel)
        .Operation("NextLevel", &WInWindow::NextLevel);
}

void WInWindow::DoubleReward() {
    Log::Info("Invoke ADS");
}

void WInWindow::RestartLevel() {
    presentation::SoundPlayer::PlaySoundFx("Click");
    Deactivate();
}

void WInWindow::NextLevel() {
    presentation::SoundPlayer::PlaySoundFx("Click");
    Deactivate();
}

} // namespace fennick::ui
