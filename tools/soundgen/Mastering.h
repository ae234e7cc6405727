#pragma once

#include "soundgen/Render.h"

#include <cstdint>
#include <optional>

namespace fennick::soundgen {

/// No clip peaks higher than this, in dBFS.
constexpr double Ceiling = -1.5;

/// What a clip sounds like, in numbers.
struct Measures {
    double seconds = 0;
    double peak = 0;
    double rms = 0;
    /// As the loudness is matched: the loudest 0.4 s, or for music the whole, weighted as the ear hears level.
    double loudness = 0;
    /// How much quieter it is without what lies below 350 Hz, as on a phone's little speaker.
    double phoneDrop = 0;
    /// Shares of the energy below 250 Hz, from there to 2.5 kHz, and above.
    double low = 0;
    double middle = 0;
    double high = 0;
    /// The spectrum's centre of mass.
    double centroid = 0;
    /// From the start to the first time the sound is within 3 dB of its loudest.
    double attack = 0;
    /// From its loudest until it is 40 dB down for good.
    double tail = 0;
    /// The level of the last twentieth of a second before the final fade, against the peak: where this is high,
    /// the clip is cut off rather than dying away.
    double end = 0;
    /// For a loop: the step from its last sample round to its first, over the largest step between neighbours.
    std::optional<double> seam;
};

/// A finished clip: 16-bit samples at the level of its class.
struct Clip {
    std::string name;
    int rate = 22050;
    bool loop = false;
    std::string loudness;
    std::vector<std::int16_t> samples;
    Measures measures;
};

/// The weighted loudness, in dB below a full-scale tone: the loudest 0.4 s window, or the whole when `whole`.
double Loudness(const std::vector<double>& samples, int rate, bool whole);

Measures Measure(const std::vector<double>& samples, int rate, bool loop, bool whole);

/// The level and the spectrum's centre in each twentieth of a second, for reading a clip's shape.
std::string Describe(const std::vector<double>& samples, int rate);

/// Drives, trims the silence off the end of anything but a loop, matches the loudness to its class's target
/// without letting the peak pass `Ceiling`, and rounds to 16 bits.
Clip Master(const Take& take);

} // namespace fennick::soundgen
