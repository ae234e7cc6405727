#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/data/References.h"

#include <optional>
#include <string>

namespace fennick::presentation {

class ISoundSystem;
class SoundEntry;

/// The game's way to keyed sounds, and the device-wide switches for sound and music. Requests are ignored while no
/// sound system is at work.
class SoundPlayer {
public:
    using UpdateSoundDelegate = Signal<>;
    using UpdateMusicDelegate = Signal<>;

    static constexpr std::string_view SoundActiveKey = "Sound_Enabled";
    static constexpr std::string_view MusicActiveKey = "Music_Enabled";

    SoundPlayer() = delete;

    /// Read from the device's store at each call. Setting it tells no one; see `InvokeEvents`.
    static bool SoundEnabled();
    static void SetSoundEnabled(bool isEnabled);

    /// Setting it mutes or unmutes the scene's music at once.
    static bool MusicEnabled();
    static void SetMusicEnabled(bool isEnabled);

    /// Every sound object listens to this, and takes the switch again.
    static UpdateSoundDelegate& UpdateSound();
    static UpdateMusicDelegate& UpdateMusic();

    /// Music first, then sound.
    static void InvokeEvents();

    /// Takes the first sound system in the scene, or none.
    static void Initialize();
    static void Initialize(Handle<ISoundSystem> system);

    static bool IsValidKey(std::string_view key) { return !key.empty(); }

    static void PlaySoundFx(const std::string& soundName);
    static void PlayLoopFX(const std::string& soundName);
    static void StopLoopFX(const std::string& soundName);
    static std::optional<SoundEntry> GetContainer(const std::string& name);

    /// `onComplete` comes when the sound has ended, or at once when nothing plays.
    static void PlayCoroSoundFX(const std::string& name, Callback onComplete);
    static void PlayNotRepeatSoundFx(const std::string& soundName);
    static void PlayNotPlaying(const std::string& soundName);

private:
    /// Empty once that system is destroyed.
    static Handle<ISoundSystem> System();

    static inline Static<Handle<ISoundSystem>> _soundSystem;
    static inline Static<UpdateSoundDelegate> _updateSound;
    static inline Static<UpdateMusicDelegate> _updateMusic;
};

} // namespace fennick::presentation
