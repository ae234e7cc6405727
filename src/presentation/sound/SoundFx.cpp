/*
 * Plays one clip on its own object and sees to that object's end. On creation it takes the sound
 * switch and subscribes to `SoundPlayer::UpdateSound`, so later changes mute or unmute it while it
 * runs. A single play starts a timer that destroys the object; a loop has no timer and lasts until
 * `StopLoop`.
 */
#include "presentation/sound/SoundFx.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::presentation {

namespace {
// Over the clip's length, so that the tail is never cut off.
constexpr double KillDelay = 0.1;
} // namespace

void SoundFx::Describe(TypeBuilder<SoundFx>& type) {
    type.Namespace("Corvane.Modules.Sound.Runtime.Core")
        .Requires<AudioSource>()
        .Field("AudioSource", &SoundFx::_audioSource)
        .Operation("StopLoop", &SoundFx::StopLoop);
}

Handle<AudioSource> SoundFx::GetAudioSource() {
    if (!_audioSource) {
        _audioSource = Owner().Find<AudioSource>();
    }
    return _audioSource;
}

void SoundFx::Play(Asset<SoundClip> clip, float volume) {
    if (!clip) {
        return;
    }
    GetAudioSource()->SetVolume(volume);
    // Volume and looping are set before the other overload starts the source, since that one
    // leaves both alone.
    GetAudioSource()->SetLoops(false);
    Play(clip);
}

void SoundFx::Play(Asset<SoundClip> clip) {
    if (!clip) {
        return;
    }
    AudioSource& source = *GetAudioSource();
    source.SetClip(clip);
    source.Play();
    // The clip sounds by the unscaled clock, so its object lasts by it too.
    StartRoutine(KillAfter(clip->Length() + KillDelay));
}

void SoundFx::PlayLoop(Asset<SoundClip> clip, float volume) {
    if (!clip) {
        return;
    }
    AudioSource& source = *GetAudioSource();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetLoops(true);
    source.Play();
}

void SoundFx::StopLoop() {
    KillSoundFx();
}

void SoundFx::OnCreate() {
    UpdateSound();
    SoundPlayer::UpdateSound().Add({this, &SoundFx::UpdateSound});
}

void SoundFx::OnDestroy() {
    // Pairs with the `Add` in `OnCreate`, so that the signal does not go on calling a destroyed
    // object.
    SoundPlayer::UpdateSound().Remove({this, &SoundFx::UpdateSound});
}

void SoundFx::KillSoundFx() {
    Destroy(Owner());
}

void SoundFx::UpdateSound() {
    if (const Handle<AudioSource> source = GetAudioSource()) {
        source->SetMuted(!SoundPlayer::SoundEnabled());
    }
}

// A clip of 2 seconds gives a wait of 2.1.
Routine SoundFx::KillAfter(double seconds) {
    co_await UnscaledSeconds(seconds);
    KillSoundFx();
}

} // namespace fennick::presentation
