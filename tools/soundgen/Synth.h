#pragma once

#include <cstdint>
#include <vector>

namespace fennick::soundgen {

constexpr double Tau = 6.283185307179586;

/// Noise that depends only on its seed and the sample's number, so that a loop can ask for sample n modulo its
/// length and a clip sounds the same on every machine.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : _seed(seed) {}

    /// Uniform in [-1, 1).
    double White(std::uint64_t sample) const;

    /// Mixes the seed with a stream number into a new seed.
    static std::uint64_t Mix(std::uint64_t seed, std::uint64_t stream);

private:
    std::uint64_t _seed;
};

/// White noise tilted by 3 dB an octave, from a fixed set of leaky integrators.
class PinkFilter {
public:
    double Next(double white);

private:
    double _slow = 0;
    double _middle = 0;
    double _fast = 0;
};

/// White noise tilted by 6 dB an octave: a leaky integrator.
class BrownFilter {
public:
    double Next(double white);

private:
    double _level = 0;
};

/// The correction that takes the alias out of a step in a wave, at phase `t` (0 to 1) moving `step` a sample.
double Blep(double t, double step);

/// A state-variable filter that stays stable while its cutoff moves, sample by sample.
class StateFilter {
public:
    enum class Kind { Lowpass, Highpass, Bandpass, Notch };

    StateFilter(Kind kind, double rate) : _kind(kind), _rate(rate) {}

    /// Takes effect from the next sample. The cutoff is kept within 10 Hz and nine tenths of the Nyquist rate.
    void Tune(double cutoff, double q);
    double Next(double input);

private:
    Kind _kind;
    double _rate;
    double _g = 0;
    double _k = 1;
    double _a1 = 0;
    double _a2 = 0;
    double _a3 = 0;
    double _state1 = 0;
    double _state2 = 0;
};

/// A two-pole, two-zero filter with fixed coefficients.
class Biquad {
public:
    static Biquad Highpass(double rate, double cutoff, double q);
    static Biquad HighShelf(double rate, double corner, double gainDb);

    double Next(double input);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double _b0, _b1, _b2, _a1, _a2;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// A room: parallel damped feedback combs into a chain of allpasses.
class Reverb {
public:
    /// `room` (0 to 1) sets how long the tail lasts, `damping` (0 to 1) how soon its highs fade.
    Reverb(double rate, double room, double damping);

    double Next(double input);

    /// About how long the tail takes to fall by 60 dB.
    double DecaySeconds() const;

private:
    struct Line {
        std::vector<double> buffer;
        std::size_t at = 0;
        double filtered = 0;
    };

    std::vector<Line> _combs;
    std::vector<Line> _allpasses;
    double _feedback;
    double _damping;
    double _longestComb;
};

/// A repeating echo whose repeats grow darker.
class Echo {
public:
    Echo(double rate, double seconds, double feedback, double tone);

    double Next(double input);

private:
    std::vector<double> _buffer;
    std::size_t _at = 0;
    double _feedback;
    double _tone;
    double _filtered = 0;
};

} // namespace fennick::soundgen
