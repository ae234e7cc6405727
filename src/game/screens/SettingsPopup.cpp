/*
 * Carries two toggles between the screen, the saved settings and the sound player. OnStart reads
 * the saved numbers into the toggles. A later flip comes back through SetSound or SetMusic, which
 * save 1 or 0 and then hand the same state to the sound player. Each handle is checked before use,
 * so a layout may leave a toggle or a label out.
 */
#include "game/screens/SettingsPopup.h"

#include "engine/core/Application.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "persistence/saving/SaveManager.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::game {

using persistence::SaveManager;
using presentation::SoundPlayer;

void SettingsPopup::Describe(TypeBuilder<SettingsPopup>& type) {
    type.Namespace("Core.UI.Popups")
        .Base<ui::Popup>()
        .Field("_soundToggle", &SettingsPopup::_soundToggle)
        .Field("_musicToggle", &SettingsPopup::_musicToggle)
        .Field("_scoreText", &SettingsPopup::_scoreText)
        .Field("_buildVersionText", &SettingsPopup::_buildVersionText)
        .Field("_bundleVersionText", &SettingsPopup::_bundleVersionText)
        .Operation<bool>("SetSound", &SettingsPopup::SetSound)
        .Operation<bool>("SetMusic", &SettingsPopup::SetMusic);
}

void SettingsPopup::OnAwake() {
    if (_buildVersionText) {
        _buildVersionText->SetText(std::string(BuildVersionPrefix) + Application::Get().Settings().version);
    }
    if (_bundleVersionText) {
        _bundleVersionText->Owner().SetActive(false);
    }
}

void SettingsPopup::OnStart() {
    if (_soundToggle) {
        // With nothing saved the default 1 applies and the toggle starts on; a saved number other
        // than 1 reads as off. The silent setter is for showing a stored state, not for reporting
        // a flip by the player.
        _soundToggle->SetOnSilently(SaveManager::Load<int>(SoundStateKey, 1) == 1);
    }
    if (_musicToggle) {
        _musicToggle->SetOnSilently(SaveManager::Load<int>(MusicStateKey, 1) == 1);
    }
}

void SettingsPopup::SetSound(bool /*value*/) {
    SoundPlayer::PlaySoundFx("Click");
    if (_soundToggle) {
        const bool isOn = _soundToggle->IsOn();
        SaveManager::Save<int>(SoundStateKey, isOn ? 1 : 0);
        // The sound objects take the switch at once, and the device keeps it for the next run.
        SoundPlayer::SetSoundEnabled(isOn);
        SoundPlayer::InvokeEvents();
    }
}

void SettingsPopup::SetMusic(bool /*value*/) {
    SoundPlayer::PlaySoundFx("Click");
    if (_musicToggle) {
        const bool isOn = _musicToggle->IsOn();
        SaveManager::Save<int>(MusicStateKey, isOn ? 1 : 0);
        SoundPlayer::SetMusicEnabled(isOn);
        SoundPlayer::InvokeEvents();
    }
}

} // namespace fennick::game
