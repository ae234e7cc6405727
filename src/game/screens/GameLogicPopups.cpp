/*
 * Holds the button handlers of four popups, registered as named operations in each Describe. A
 * handler does its one piece of work, such as sending an event, saving a value or running a
 * callback, and for most of them Close comes last. The popups share no state and do not call one
 * another; PausePopup reaches the game through events alone.
 */
#include "game/screens/GameLogicPopups.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/device/Browser.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "persistence/saving/SaveManager.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::game {

using events::EventManager;
using events::MainEnumEvent;
using presentation::SoundPlayer;

void PausePopup::Describe(TypeBuilder<PausePopup>& type) {
    type.Namespace("Core.UI.Popups")
        .Base<ui::Popup>()
        .Field("_coinsCountText", &PausePopup::_coinsCountText)
        .Operation("Resume", &PausePopup::Resume)
        .Operation("Home", &PausePopup::Home);
}

// Opening makes the click sound as well, apart from the one that each button makes.
void PausePopup::OnStart() {
    SoundPlayer::PlaySoundFx("Click");
}

// Going on is announced with the same event name as pausing; no separate resume event is sent from
// here.
void PausePopup::Resume() {
    SoundPlayer::PlaySoundFx("Click");
    EventManager::Invoke(MainEnumEvent::Pause);
    Close();
}

// The way home goes out as a Restart event, so whatever listens to Restart decides where the
// player lands.
void PausePopup::Home() {
    SoundPlayer::PlaySoundFx("Click");
    EventManager::Invoke(MainEnumEvent::Restart);
    Close();
}

void LicensePopup::Describe(TypeBuilder<LicensePopup>& type) {
    type.Namespace("Core.UI.Popups.DifferentPopups")
        .Base<ui::Popup>()
        .Field("URL", &LicensePopup::URL)
        .Operation("OpenURL", &LicensePopup::OpenURL)
        .Operation("Accept", &LicensePopup::Accept)
        .Operation("Exit", &LicensePopup::Exit);
}

// The popup stays open behind the browser, because reading the terms is not yet an answer. The
// address comes from the registered URL field.
void LicensePopup::OpenURL() {
    SoundPlayer::PlaySoundFx("Click");
    Browser::Get().Open(URL);
}

void LicensePopup::Accept() {
    SoundPlayer::PlaySoundFx("Click");
    // Consent is kept as the integer 1 under AcceptKey, and it is saved before the popup closes.
    persistence::SaveManager::Save<int>(AcceptKey, 1);
    Close();
}

// Refusing ends the application and saves nothing under AcceptKey.
void LicensePopup::Exit() {
    Application::Get().Quit();
}

void BonusLevelPopup::Describe(TypeBuilder<BonusLevelPopup>& type) {
    type.Namespace("Core.UI.Popups")
        .Base<ui::Popup>()
        .Operation("SetSpecialLevel", &BonusLevelPopup::SetSpecialLevel)
        .Operation("NoThanks", &BonusLevelPopup::NoThanks);
}

void BonusLevelPopup::SetSpecialLevel() {
    Log::Info("This ADS Invoke");
    Close();
}

void BonusLevelPopup::NoThanks() {
    // The action is empty until Initialize has supplied one, and calling an empty callback must be
    // avoided. It runs before Close, while the popup is still open.
    if (_endClickAction) {
        _endClickAction();
    }
    Close();
}

void ChestPopup::Describe(TypeBuilder<ChestPopup>& type) {
    type.Namespace("Core.UI.Popups")
        .Base<ui::Popup>()
        .Field("_keyCountText", &ChestPopup::_keyCountText)
        .Field("_coinsCountText", &ChestPopup::_coinsCountText)
        .Field("_addKeysCountText", &ChestPopup::_addKeysCountText)
        .Field("_nextButton", &ChestPopup::_nextButton)
        .Field("_adsButton", &ChestPopup::_adsButton)
        .Field("startKeysCount", &ChestPopup::startKeysCount)
        .Operation("HandleChest", &ChestPopup::HandleChest)
        .Operation("UpdateCOunter", &ChestPopup::UpdateCOunter)
        .Operation("ADSAddKey", &ChestPopup::ADSAddKey);
}

void ChestPopup::ADSAddKey() {
    Log::Info("Invoke ADS");
}

} // namespace fennick::game
