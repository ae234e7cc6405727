/*
 * Decodes a recording by its file ending, and checks the samples before keeping them, whichever
 * way they come in.
 */
#include "engine/audio/SoundClip.h"

#include "engine/audio/SoundFiles.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void SoundClip::Describe(TypeBuilder<SoundClip>& type) {
    type.Imports(".ogg", &SoundClip::ImportOgg).Imports(".wav", &SoundClip::ImportWav);
}

void SoundClip::SetSamples(SoundSamples samples) {
    Expect(samples.channels == 1 || samples.channels == 2, "one or two channels");
    Expect(samples.rate > 0, "a sample rate above zero");
    // The channels are checked first, since this divides by them. For two channels, 5 values are
    // refused.
    Expect(!samples.values.empty() && samples.values.size() % samples.channels == 0, "samples for every channel");
    // A new object, so whoever shares the old samples still has them unchanged.
    _samples = std::make_shared<SoundSamples>(std::move(samples));
}

void SoundClip::ImportOgg(std::span<const std::byte> file) {
    SetSamples(DecodeOgg(file));
}

void SoundClip::ImportWav(std::span<const std::byte> file) {
    SetSamples(DecodeWav(file));
}

} // namespace fennick::inline engine
