/*
 * Switches the start popup and the in-game interface as the level events arrive, and opens result
 * popups after a delay. The flag `isOpened` spans both the wait and the time on screen: OpenPopup
 * sets it, and the popup's callback or a failed opening clears it.
 */
#include "game/screens/PopupsManager.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "ui/popups/BaseScreen.h"

namespace fennick::game {

using events::EventManager;
using events::LevelEnum;

void PopupsManager::Describe(TypeBuilder<PopupsManager>& type) {
    type.Field("losePopup", &PopupsManager::losePopup)
        .Field("winPopup", &PopupsManager::winPopup)
        .Field("startGamePopup", &PopupsManager::startGamePopup)
        .Field("inGameUI", &PopupsManager::inGameUI);
}

void PopupsManager::OnFirstFrame() {
    EventManager::Add(LevelEnum::BaseLoaded, {this, &PopupsManager::ShowBaseUI}).AddTo(_eventDisposal);
    EventManager::Add(LevelEnum::LevelLoaded, {this, &PopupsManager::HideUi}).AddTo(_eventDisposal);
    EventManager::Add(LevelEnum::CutSceneEnded, {this, &PopupsManager::ShowGameUI}).AddTo(_eventDisposal);
}

void PopupsManager::ShowBaseUI() {
    if (startGamePopup) {
        startGamePopup->Owner().SetActive(true);
    }
    if (inGameUI) {
        inGameUI->SetActive(false);
    }
}

// Both are hidden from the loading of the level until CutSceneEnded, so the cut scene plays
// without them.
void PopupsManager::HideUi() {
    if (startGamePopup) {
        startGamePopup->Owner().SetActive(false);
    }
    if (inGameUI) {
        inGameUI->SetActive(false);
    }
}

void PopupsManager::ShowGameUI() {
    if (inGameUI) {
        inGameUI->SetActive(true);
    }
}

void PopupsManager::OpenPopup(Handle<ui::Popup> _popup, float _delay) {
    if (isOpened) {
        return;
    }
    // Set before the routine starts, so that a second request during the delay is already turned
    // away.
    isOpened = true;
    StartRoutine(Open(_popup, _delay));
}

Routine PopupsManager::Open(Handle<ui::Popup> popup, float delay) {
    co_await Seconds(delay);
    // The screen is looked up after the wait, since it may have changed in the meantime.
    const Handle<ui::BaseScreen> screen = ui::BaseScreen::Instance();
    if (!screen || !popup) {
        // The flag is released before the throw; otherwise every later request would be dropped.
        isOpened = false;
        throw NullReferenceError("There is no screen to open the popup on");
    }
    // Deaf to the dimmed background: a tap there would close the popup without finishing the level.
    screen->OpenPopup<ui::Popup>(*popup, {}, {this, [this] { isOpened = false; }}, true);
}

} // namespace fennick::game
