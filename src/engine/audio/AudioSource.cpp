/*
 * Keeps one main voice, which Play replaces, and a list of one-shots that sound over it. A voice
 * starts with settings worked out from the fields, and the setters for volume, pitch, looping and
 * muting send them again through AdjustVoices, so that sounding voices follow the source. Stop
 * ends and drops them all.
 */
#include "engine/audio/AudioSource.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("pitch", &AudioSource::_pitch)
        .Field("loop", &AudioSource::_loops)
        .Field("mute", &AudioSource::_isMuted)
        .Field("playOnEnable", &AudioSource::_playsOnEnable)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot", &AudioSource::PlayOneShot)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("SetMuted", &AudioSource::SetMuted)
        .AfterRead([](const AudioSource& source) {
            // Reading fills the fields directly, past the clamps in the setters, so the ranges are
            // checked here.
            Expect(source._volume >= 0 && source._volume <= 1, "a volume of 0 to 1");
            Expect(source._pitch >= LowestPitch && source._pitch <= HighestPitch, "a pitch of 0.01 to 8");
        });
}

void AudioSource::Play() {
    // The old voice stops even if nothing can take its place.
    if (_voice) {
        _voice->Stop();
    }
    if (_clip && CanSound()) {
        _voice.emplace(*_clip, Settings(_loops));
    }
}

void AudioSource::PlayOneShot(Asset<SoundClip> clip) {
    // Finished one-shots are cleared out when the next is asked for, so the list does not grow
    // with each shot.
    std::erase_if(_oneShots, [](const Voice& voice) { return !voice.IsPlaying(); });
    if (clip && CanSound()) {
        _oneShots.emplace_back(*clip, Settings(false));
    }
}

void AudioSource::Stop() {
    if (_voice) {
        _voice->Stop();
    }
    std::ranges::for_each(_oneShots, &Voice::Stop);
    _voice.reset();
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (_voice && _voice->IsPlaying()) || std::ranges::any_of(_oneShots, &Voice::IsPlaying);
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    AdjustVoices();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::clamp(pitch, LowestPitch, HighestPitch);
    AdjustVoices();
}

void AudioSource::SetLoops(bool loops) {
    _loops = loops;
    AdjustVoices();
}

void AudioSource::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    AdjustVoices();
}

void AudioSource::OnEnable() {
    if (_playsOnEnable) {
        Play();
    }
}

bool AudioSource::CanSound() const {
    return IsEnabled() && Owner().IsActiveInHierarchy();
}

VoiceSettings AudioSource::Settings(bool loops) const {
    // Muting sends a volume of 0 and leaves `_volume` as it was, for unmuting to bring back.
    return {.volume = _isMuted ? 0 : _volume, .pitch = _pitch, .loops = loops};
}

void AudioSource::AdjustVoices() {
    if (_voice) {
        _voice->Adjust(Settings(_loops));
    }
    for (Voice& oneShot : _oneShots) {
        // One-shots never loop, even when the source does.
        oneShot.Adjust(Settings(false));
    }
}

} // namespace fennick::inline engine
