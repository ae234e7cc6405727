/*
 * Passes keyed sound requests to the current sound system and keeps the two switches in the
 * device's store. `Initialize` sets the system, and `System` looks it up afresh for each request,
 * so a request made before that or after the system's end plays nothing. Setting the sound switch
 * only stores it; sound objects already playing follow once `InvokeEvents` or `UpdateSound` is
 * raised.
 */
#include "presentation/sound/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/World.h"
#include "presentation/sound/BackgroundMusic.h"
#include "presentation/sound/SoundSystem.h"

namespace fennick::presentation {

namespace {

bool IsSwitchedOn(std::string_view key) {
    // A switch that was never stored counts as on; a stored value other than 1 counts as off.
    return KeyValueStore::Get().GetInt(key, 1) == 1;
}

void SetSwitch(std::string_view key, bool isOn) {
    KeyValueStore::Get().SetInt(key, isOn ? 1 : 0);
}

} // namespace

bool SoundPlayer::SoundEnabled() {
    return IsSwitchedOn(SoundActiveKey);
}

void SoundPlayer::SetSoundEnabled(bool isEnabled) {
    SetSwitch(SoundActiveKey, isEnabled);
}

bool SoundPlayer::MusicEnabled() {
    return IsSwitchedOn(MusicActiveKey);
}

void SoundPlayer::SetMusicEnabled(bool isEnabled) {
    SetSwitch(MusicActiveKey, isEnabled);
    // A scene without music just keeps the stored value, which `BackgroundMusic` reads when it is
    // created.
    if (const Handle<BackgroundMusic> music = World::Get().Find<BackgroundMusic>()) {
        music->GetAudioSource()->SetMuted(!isEnabled);
    }
}

SoundPlayer::UpdateSoundDelegate& SoundPlayer::UpdateSound() {
    return *_updateSound;
}

SoundPlayer::UpdateMusicDelegate& SoundPlayer::UpdateMusic() {
    return *_updateMusic;
}

void SoundPlayer::InvokeEvents() {
    UpdateMusic().Invoke();
    UpdateSound().Invoke();
}

void SoundPlayer::Initialize() {
    Initialize(World::Get().Find<SoundSystem>());
}

void SoundPlayer::Initialize(Handle<ISoundSystem> system) {
    *_soundSystem = system;
}

Handle<ISoundSystem> SoundPlayer::System() {
    const Handle<ISoundSystem> system = *_soundSystem;
    // `IsDoomed` belongs to the component, not to the interface, hence the cast. A system that is
    // no component is returned as it is.
    const Handle<Component> component = system.As<Component>();
    return component && component->IsDoomed() ? Handle<ISoundSystem>() : system;
}

void SoundPlayer::PlaySoundFx(const std::string& soundName) {
    if (IsValidKey(soundName)) {
        if (const Handle<ISoundSystem> system = System()) {
            system->PlayFx(soundName);
        }
    }
}

void SoundPlayer::PlayLoopFX(const std::string& soundName) {
    if (IsValidKey(soundName)) {
        if (const Handle<ISoundSystem> system = System()) {
            system->PlayLoopFx(soundName);
        }
    }
}

void SoundPlayer::StopLoopFX(const std::string& soundName) {
    if (IsValidKey(soundName)) {
        if (const Handle<ISoundSystem> system = System()) {
            system->StopLoop(soundName);
        }
    }
}

std::optional<SoundEntry> SoundPlayer::GetContainer(const std::string& name) {
    const Handle<ISoundSystem> system = System();
    // Empty both when there is no system and when the system has no entry to give.
    return system ? system->GetRandomSound(name) : std::nullopt;
}

// The key is not checked here, because returning early would lose the callback. With a system
// present, calling `onComplete` is the system's task, even for a key it does not know.
void SoundPlayer::PlayCoroSoundFX(const std::string& name, Callback onComplete) {
    if (const Handle<ISoundSystem> system = System()) {
        system->PlayFx(name, std::move(onComplete));
    } else {
        onComplete();
    }
}

void SoundPlayer::PlayNotRepeatSoundFx(const std::string& soundName) {
    if (const Handle<ISoundSystem> system = System()) {
        system->PlayNonRepeatingFx(soundName);
    }
}

void SoundPlayer::PlayNotPlaying(const std::string& soundName) {
    if (const Handle<ISoundSystem> system = System()) {
        system->PlayUnplayedFx(soundName);
    }
}

} // namespace fennick::presentation
