#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace fennick::inline engine {

/// A recording of one or two channels, interleaved.
struct SoundSamples {
    double Seconds() const { return static_cast<double>(values.size()) / channels / rate; }

    int channels = 1;
    /// Frames a second.
    int rate = 44100;
    std::vector<std::int16_t> values;
};

struct VoiceSettings {
    float volume = 1;
    /// The speed of playback.
    float pitch = 1;
    bool loops = false;
};

/// One playing of a recording. A number is never used twice.
using VoiceId = std::uint64_t;

/// The loudspeaker; this base is a silent one. The engine never asks it anything, so a game runs the same with and
/// without sound. Calls about a voice that has ended do nothing.
class SoundOutput : public Service<SoundOutput> {
public:
    virtual ~SoundOutput() = default;

    // NOLINTNEXTLINE(performance-unnecessary-value-param): an output keeps the samples for as long as it plays them
    virtual VoiceId Start(std::shared_ptr<const SoundSamples>, const VoiceSettings&) { return 0; }
    virtual void Adjust(VoiceId, const VoiceSettings&) {}
    virtual void Stop(VoiceId) {}

    /// Holds every voice where it is, while the application is in the background.
    virtual void SetPaused(bool) {}
};

} // namespace fennick::inline engine
