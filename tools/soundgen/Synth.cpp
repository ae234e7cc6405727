/*
 * Building blocks of sound, most of them fed one sample per call and keeping their past in
 * members, so their input must come in order. Noise is instead computed from a seed and a sample
 * number, and can be read in any order. The delay lines read a slot before they overwrite it,
 * which makes the buffer's length the delay.
 */
#include "soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace fennick::soundgen {

std::uint64_t Noise::Mix(std::uint64_t seed, std::uint64_t stream) {
    // These are the SplitMix64 steps, and overflow wraps by design. The + 1 keeps seed 0 with
    // stream 0 from starting at 0, which the steps below would leave at 0.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull * (stream + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Noise::White(std::uint64_t sample) const {
    const std::uint64_t bits = Mix(_seed, sample);
    // The top 53 bits fit a double exactly and give 0 to just under 2, so the result runs from -1
    // to just under 1.
    return static_cast<double>(bits >> 11) * 0x1.0p-52 - 1;
}

double PinkFilter::Next(double white) {
    // Three leaky sums with long, middling and short memory, plus some raw white, come close to
    // pink noise's fall of 3 dB per octave.
    _slow = 0.99765 * _slow + white * 0.0990460;
    _middle = 0.96300 * _middle + white * 0.2965164;
    _fast = 0.57000 * _fast + white * 1.0526913;
    return (_slow + _middle + _fast + white * 0.1848) * 0.22;
}

double BrownFilter::Next(double white) {
    // The division by 1.02 is a leak that draws the sum back towards zero, where a plain running
    // sum would wander off.
    _level = (_level + 0.02 * white) / 1.02;
    return _level * 3.5;
}

double Blep(double t, double step) {
    if (t < step) {
        t /= step;
        return t + t - t * t - 1;
    }
    if (t > 1 - step) {
        t = (t - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

void StateFilter::Tune(double cutoff, double q) {
    // The tangent below grows without bound towards half the rate, so the cutoff stops short of
    // it: at 9922.5 Hz for a rate of 22050. The filter's state is left alone, so it can be retuned
    // while it runs.
    cutoff = std::clamp(cutoff, 10.0, 0.45 * _rate);
    _g = std::tan(Tau / 2 * cutoff / _rate);
    _k = 1 / std::max(q, 0.05);
    _a1 = 1 / (1 + _g * (_g + _k));
    _a2 = _g * _a1;
    _a3 = _g * _a2;
}

double StateFilter::Next(double input) {
    const double v3 = input - _state2;
    const double v1 = _a1 * _state1 + _a2 * v3;
    const double v2 = _state2 + _a2 * _state1 + _a3 * v3;
    _state1 = 2 * v1 - _state1;
    _state2 = 2 * v2 - _state2;
    switch (_kind) {
    case Kind::Lowpass:
        return v2;
    case Kind::Highpass:
        return input - _k * v1 - v2;
    case Kind::Bandpass:
        // Scaled so that the peak passes at unit gain, whatever the q.
        return _k * v1;
    case Kind::Notch:
        return input - _k * v1;
    }
    return v2;
}

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : _b0(b0 / a0), _b1(b1 / a0), _b2(b2 / a0), _a1(a1 / a0), _a2(a2 / a0) {}

Biquad Biquad::Highpass(double rate, double cutoff, double q) {
    const double w = Tau * cutoff / rate;
    const double alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::HighShelf(double rate, double corner, double gainDb) {
    // By 40 and not 20, because the shelf's top has a gain of a squared: 6 dB makes a about 1.41
    // and the gain about 2.
    const double a = std::pow(10, gainDb / 40);
    const double w = Tau * corner / rate;
    const double c = std::cos(w);
    const double alpha = std::sin(w) / 2 * std::sqrt(2.0);
    const double root = 2 * std::sqrt(a) * alpha;
    return {a * ((a + 1) + (a - 1) * c + root), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - root),
            (a + 1) - (a - 1) * c + root,       2 * ((a - 1) - (a + 1) * c),      (a + 1) - (a - 1) * c - root};
}

double Biquad::Next(double input) {
    const double output = _b0 * input + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    _x2 = _x1;
    _x1 = input;
    _y2 = _y1;
    _y1 = output;
    return output;
}

namespace {

// Lengths in milliseconds that share no common beat, so that the echoes of the combs smear into one another.
constexpr double CombMilliseconds[] = {29.7, 32.3, 34.1, 36.7, 38.9, 40.3, 42.7, 44.9};
constexpr double AllpassMilliseconds[] = {12.1, 9.7, 7.3, 4.9};
constexpr double AllpassFeedback = 0.5;

std::vector<double> DelayOf(double rate, double milliseconds) {
    return std::vector<double>(static_cast<std::size_t>(std::lround(rate * milliseconds / 1000)), 0.0);
}

} // namespace

// The feedback runs from 0.55 to 0.98, below 1 so that the tail dies away. The last comb in the
// table must stay the longest, since DecaySeconds counts on it.
Reverb::Reverb(double rate, double room, double damping)
    : _feedback(0.55 + 0.43 * std::clamp(room, 0.0, 1.0)),
      _damping(std::clamp(damping, 0.0, 0.95)),
      _longestComb(CombMilliseconds[std::size(CombMilliseconds) - 1] / 1000) {
    for (const double milliseconds : CombMilliseconds) {
        _combs.push_back({DelayOf(rate, milliseconds)});
    }
    for (const double milliseconds : AllpassMilliseconds) {
        _allpasses.push_back({DelayOf(rate, milliseconds)});
    }
}

double Reverb::Next(double input) {
    double sum = 0;
    for (Line& comb : _combs) {
        const double delayed = comb.buffer[comb.at];
        comb.filtered = delayed * (1 - _damping) + comb.filtered * _damping;
        comb.buffer[comb.at] = input + comb.filtered * _feedback;
        comb.at = (comb.at + 1) % comb.buffer.size();
        sum += delayed;
    }
    double output = sum / 4;
    for (Line& allpass : _allpasses) {
        const double delayed = allpass.buffer[allpass.at];
        allpass.buffer[allpass.at] = output + delayed * AllpassFeedback;
        allpass.at = (allpass.at + 1) % allpass.buffer.size();
        output = delayed - output;
    }
    return output;
}

double Reverb::DecaySeconds() const {
    // The time for the longest comb to fall by 60 dB: a room of 0.5 has a feedback of 0.765, which
    // takes about 26 rounds of 44.9 ms, or 1.16 s. Damping is not counted.
    return _longestComb * std::log(1e-3) / std::log(_feedback);
}

Echo::Echo(double rate, double seconds, double feedback, double tone)
    : _buffer(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(rate * seconds))), 0.0),
      _feedback(std::clamp(feedback, 0.0, 0.95)),
      _tone(std::clamp(tone, 0.0, 1.0)) {}

// Returns the delayed sound alone, so the caller adds the dry signal.
double Echo::Next(double input) {
    const double delayed = _buffer[_at];
    // One pole of lowpass in the loop: each repeat is darker than the one before.
    _filtered = delayed * _tone + _filtered * (1 - _tone);
    _buffer[_at] = input + _filtered * _feedback;
    _at = (_at + 1) % _buffer.size();
    return delayed;
}

} // namespace fennick::soundgen
