/*
 * Starts and steers one sound in the output, and works out its position from the unscaled clock.
 */
#include "engine/audio/Voice.h"

#include <cmath>

namespace fennick::inline engine {

Voice::Voice(const SoundClip& clip, const VoiceSettings& settings)
    : _id(SoundOutput::Get().Start(clip.Samples(), settings)),
      _settings(settings),
      _length(clip.Samples()->Seconds()),
      _markTime(Time::Get().UnscaledNow()) {}

void Voice::Adjust(const VoiceSettings& settings) {
    if (IsPlaying()) {
        // The mark must move before the settings change, as Position uses the old pitch: 2 seconds
        // at pitch 1 and then 1 at pitch 2 make 4, not 6.
        _markPosition = Position();
        _markTime = Time::Get().UnscaledNow();
        _settings = settings;
        SoundOutput::Get().Adjust(_id, settings);
    }
}

void Voice::Stop() {
    _isStopped = true;
    SoundOutput::Get().Stop(_id);
}

double Voice::Position() const {
    const double position = _markPosition + (Time::Get().UnscaledNow() - _markTime) * _settings.pitch;
    // Without a length there is nothing to wrap by, and fmod by zero gives no number.
    return _settings.loops && _length > 0 ? std::fmod(position, _length) : position;
}

} // namespace fennick::inline engine
