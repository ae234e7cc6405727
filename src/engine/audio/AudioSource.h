#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {

/// Plays clips, the same wherever its object is and whatever the time scale. Disabling it stops them.
class AudioSource final : public Component {
public:
    static constexpr float LowestPitch = 0.01f;
    static constexpr float HighestPitch = 8;

    static void Describe(TypeBuilder<AudioSource>& type);

    ~AudioSource() override { Stop(); }

    /// Plays its clip from the start, in place of the last `Play`. Nothing sounds without a clip or while disabled.
    void Play();

    /// Plays a clip once, over whatever else is sounding, at the source's volume and pitch.
    void PlayOneShot(Asset<SoundClip> clip);

    /// Stops the one-shots too.
    void Stop();

    /// A muted source still plays.
    bool IsPlaying() const;

    /// What the next `Play` plays.
    Asset<SoundClip> Clip() const { return _clip; }
    void SetClip(Asset<SoundClip> clip) { _clip = clip; }

    // These also change what is sounding.

    /// Kept within 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _loops; }
    void SetLoops(bool loops);
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Unlike `IsLive`, this holds already while the components before it are being created.
    bool CanSound() const;
    VoiceSettings Settings(bool loops) const;
    void AdjustVoices();

    Asset<SoundClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loops = false;
    bool _isMuted = false;
    bool _playsOnEnable = false;

    std::optional<Voice> _voice;
    std::vector<Voice> _oneShots;
};

} // namespace fennick::inline engine
