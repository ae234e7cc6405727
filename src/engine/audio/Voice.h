#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Time.h"

namespace fennick::inline engine {

/// One playing of a clip. It keeps its own place by the unscaled game clock, so it needs no device and no updates.
class Voice {
public:
    /// Starts to sound.
    Voice(const SoundClip& clip, const VoiceSettings& settings);

    bool IsPlaying() const { return !_isStopped && (_settings.loops || !HasReached(Position(), _length)); }

    /// Does nothing once it has ended.
    void Adjust(const VoiceSettings& settings);
    void Stop();

private:
    /// Seconds into the clip.
    double Position() const;

    VoiceId _id;
    VoiceSettings _settings;
    double _length;
    double _markTime;
    double _markPosition = 0;
    bool _isStopped = false;
};

} // namespace fennick::inline engine
