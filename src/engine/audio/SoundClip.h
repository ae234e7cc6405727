#pragma once

#include "engine/data/DataAsset.h"
#include "engine/device/SoundOutput.h"

#include <span>

namespace fennick::inline engine {

/// A recording, from an Ogg Vorbis or a WAV file. It is decoded whole when it loads.
class SoundClip final : public DataAsset {
public:
    static void Describe(TypeBuilder<SoundClip>& type);

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(_samples->Seconds()); }

    const std::shared_ptr<const SoundSamples>& Samples() const { return _samples; }
    void SetSamples(SoundSamples samples);

private:
    void ImportOgg(std::span<const std::byte> file);
    void ImportWav(std::span<const std::byte> file);

    std::shared_ptr<const SoundSamples> _samples = std::make_shared<SoundSamples>();
};

} // namespace fennick::inline engine
