#pragma once

#include "engine/audio/AudioSource.h"

namespace fennick::presentation {

/// One playing of a keyed sound, on an object of its own that goes once the clip has ended.
class SoundFx final : public Component {
public:
    static void Describe(TypeBuilder<SoundFx>& type);

    /// The source on its own object.
    Handle<AudioSource> GetAudioSource();

    /// Plays the clip once at that volume, then destroys the object. Nothing without a clip.
    void Play(Asset<SoundClip> clip, float volume);

    /// The same at the source's own volume and looping.
    void Play(Asset<SoundClip> clip);

    /// Plays until `StopLoop`.
    void PlayLoop(Asset<SoundClip> clip, float volume);

    /// Destroys the object at once.
    void StopLoop();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void KillSoundFx();
    void UpdateSound();
    Routine KillAfter(double seconds);

    Handle<AudioSource> _audioSource;
};

} // namespace fennick::presentation
