/*
 * Turns a rendered take into a finished 16-bit clip and puts numbers on how samples sound. Master
 * normalises, drives, trims and fades the take, uses Loudness to see how far it is from its
 * class's target, applies a single gain and rounds. It then passes the rounded samples to Measure,
 * which takes levels from the samples themselves and tone from Spectrum. Spectrum and Describe
 * both rest on Transform. Full scale is 1 for samples and 0 dB for levels, and filters are made
 * afresh in each call, so nothing carries over between clips.
 */
#include "soundgen/Mastering.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numeric>

#include <fmt/format.h>

namespace fennick::soundgen {
namespace {

// The floor keeps the logarithm finite, so silence reads as -200 dB.
double Decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-10));
}

// -60 dB gives 0.001 and -3 dB about 0.708.
double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

/// An in-place radix-2 transform; the size is a power of two.
void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t size = values.size();
    // Puts the values in bit-reversed order, which the in-place passes below need. j counts
    // upwards with its bits mirrored: for size 8, i = 1 meets j = 4 and i = 3 meets j = 6.
    // Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(values[i], values[j]);
        }
    }
    // Each pass joins neighbouring transforms of half a span into one of a whole span, from pairs
    // up to the full size.
    for (std::size_t span = 2; span <= size; span <<= 1) {
        const std::complex<double> turn = std::polar(1.0, -Tau / static_cast<double>(span));
        for (std::size_t start = 0; start < size; start += span) {
            std::complex<double> twiddle = 1;
            for (std::size_t k = 0; k < span / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + span / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + span / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

/// The power at each bin of a 2048-point transform, summed over half-overlapping Hann windows.
std::vector<double> Spectrum(const std::vector<double>& samples) {
    constexpr std::size_t Size = 2048;
    std::vector<double> power(Size / 2, 0.0);
    // The first frame runs even for a clip shorter than a window, padded with zeros. Later frames
    // start only while more than half a window is left, since the frame before already covers a
    // shorter rest: 3000 samples give frames at 0 and 1024.
    for (std::size_t start = 0; start == 0 || start + Size / 2 < samples.size(); start += Size / 2) {
        std::vector<std::complex<double>> frame(Size);
        for (std::size_t i = 0; i < Size && start + i < samples.size(); ++i) {
            const double window = 0.5 - 0.5 * std::cos(Tau * static_cast<double>(i) / Size);
            frame[i] = samples[start + i] * window;
        }
        Transform(frame);
        // For real samples the upper half of the bins mirrors the lower, so it is left out.
        for (std::size_t bin = 0; bin < Size / 2; ++bin) {
            power[bin] += std::norm(frame[bin]);
        }
    }
    return power;
}

} // namespace

double Loudness(const std::vector<double>& samples, int rate, bool whole) {
    // The ear's weighting for level: less of the deep bass, a little more of the presence range.
    Biquad rumble = Biquad::Highpass(rate, 38, 0.5);
    Biquad presence = Biquad::HighShelf(rate, 1500, 4);
    // Running sums of the weighted squares: the energy of any window is then one subtraction,
    // sums[end] - sums[begin].
    std::vector<double> sums(samples.size() + 1, 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double weighted = presence.Next(rumble.Next(samples[i]));
        sums[i + 1] = sums[i] + weighted * weighted;
    }
    double meanSquare = 0;
    if (whole) {
        meanSquare = sums.back() / static_cast<double>(std::max<std::size_t>(1, samples.size()));
    } else {
        // A sound shorter than the window is heard over the window, and so as quieter than a long one.
        const auto window = static_cast<std::size_t>(0.4 * rate);
        // Slides the window one sample at a time. A clip shorter than the window gets a single
        // pass over all of it, still divided by the full window: 0.1 s of steady sound reads about
        // 6 dB below 0.4 s of the same.
        for (std::size_t end = std::min(window, samples.size()); end <= samples.size(); ++end) {
            const std::size_t begin = end > window ? end - window : 0;
            meanSquare = std::max(meanSquare, (sums[end] - sums[begin]) / static_cast<double>(window));
        }
    }
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20));
}

Measures Measure(const std::vector<double>& samples, int rate, bool loop, bool whole) {
    Measures measures;
    measures.seconds = static_cast<double>(samples.size()) / rate;
    double squares = 0;
    for (const double value : samples) {
        // The peak stays a plain amplitude until the loop is done and is turned into decibels
        // afterwards; the end measure further down relies on the decibel form.
        measures.peak = std::max(measures.peak, std::abs(value));
        squares += value * value;
    }
    measures.rms = Decibels(std::sqrt(squares / static_cast<double>(std::max<std::size_t>(1, samples.size()))));
    measures.peak = Decibels(measures.peak);
    measures.loudness = Loudness(samples, rate, whole);
    Biquad phone = Biquad::Highpass(rate, 350, 0.707);
    std::vector<double> thin(samples.size());
    std::ranges::transform(samples, thin.begin(), [&](double value) { return phone.Next(value); });
    // A loss comes out negative: -12 means 12 dB quieter without the bass.
    measures.phoneDrop = Loudness(thin, rate, whole) - measures.loudness;

    const std::vector<double> power = Spectrum(samples);
    // The 2048 has to match the transform size in Spectrum, or the frequencies come out wrong.
    const double binHertz = static_cast<double>(rate) / 2048;
    double total = 0;
    double moment = 0;
    // Bin 0 is a constant offset rather than sound, so it counts in neither the shares nor the
    // centroid. At 22050 Hz a bin is about 10.8 Hz wide, which puts bins 1 to 23 in the low share.
    for (std::size_t bin = 1; bin < power.size(); ++bin) {
        const double hertz = static_cast<double>(bin) * binHertz;
        total += power[bin];
        moment += power[bin] * hertz;
        (hertz < 250 ? measures.low : hertz < 2500 ? measures.middle : measures.high) += power[bin];
    }
    // A silent clip keeps its zeros instead of dividing by zero.
    if (total > 0) {
        measures.low /= total;
        measures.middle /= total;
        measures.high /= total;
        measures.centroid = moment / total;
    }

    // The level of each hundredth of a second.
    const auto frame = static_cast<std::size_t>(rate / 100);
    std::vector<double> levels;
    for (std::size_t start = 0; start < samples.size(); start += frame) {
        const std::size_t end = std::min(samples.size(), start + frame);
        double sum = 0;
        for (std::size_t i = start; i < end; ++i) {
            sum += samples[i] * samples[i];
        }
        levels.push_back(std::sqrt(sum / static_cast<double>(end - start)));
    }
    if (!levels.empty()) {
        const auto loudest = std::ranges::max_element(levels);
        const auto near = std::ranges::find_if(levels, [&](double level) { return level >= *loudest * Amplitude(-3); });
        measures.attack = static_cast<double>(near - levels.begin()) / 100;
        // Searches on from the loudest frame and keeps the last one above a hundredth of its
        // level, so a dip followed by a swell does not end the tail early.
        std::size_t last = static_cast<std::size_t>(loudest - levels.begin());
        for (std::size_t i = last; i < levels.size(); ++i) {
            if (levels[i] >= *loudest * Amplitude(-40)) {
                last = i;
            }
        }
        measures.tail = static_cast<double>(last - static_cast<std::size_t>(loudest - levels.begin())) / 100;
    }

    if (levels.size() > 6) {
        // The highest of five frames, leaving out the very last one, where a fade ends. Both terms
        // are in decibels, so the difference is a ratio.
        const double before = *std::max_element(levels.end() - 6, levels.end() - 1);
        measures.end = Decibels(before) - measures.peak;
    }

    if (loop && samples.size() > 2) {
        double largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        }
        // Small values mean that the join is no rougher than the sound itself: a step of 0.02
        // where neighbours differ by up to 0.1 gives 0.2. A constant signal has no steps and gives
        // 0.
        measures.seam = largest > 0 ? std::abs(samples.front() - samples.back()) / largest : 0;
    }
    return measures;
}

std::string Describe(const std::vector<double>& samples, int rate) {
    constexpr std::size_t Size = 1024;
    // Lines are a twentieth of a second apart but look at 1024 samples each: nearly the whole step
    // at 22050 Hz, about half of it at 44100 Hz.
    const auto hop = static_cast<std::size_t>(rate / 20);
    std::string text;
    for (std::size_t start = 0; start < samples.size(); start += hop) {
        std::vector<std::complex<double>> frame(Size);
        double sum = 0;
        for (std::size_t i = 0; i < Size && start + i < samples.size(); ++i) {
            frame[i] = samples[start + i] * (0.5 - 0.5 * std::cos(Tau * static_cast<double>(i) / Size));
            sum += samples[start + i] * samples[start + i];
        }
        Transform(frame);
        double total = 0;
        double moment = 0;
        for (std::size_t bin = 1; bin < Size / 2; ++bin) {
            total += std::norm(frame[bin]);
            moment += std::norm(frame[bin]) * static_cast<double>(bin) * rate / Size;
        }
        // Divides by the full frame even when fewer samples are left, so the last lines can read
        // lower.
        const double level = Decibels(std::sqrt(sum / Size));
        // The bar has one # for each whole decibel above -60: a level of -20 dB draws 40.
        text += fmt::format("{:5.2f} s {:6.1f} dB {:6.0f} Hz {}\n", static_cast<double>(start) / rate, level,
                            total > 0 ? moment / total : 0,
                            std::string(static_cast<std::size_t>(std::max(0.0, 60 + level)), '#'));
    }
    return text;
}

Clip Master(const Take& take) {
    std::vector<double> samples = take.samples;
    double peak = 0;
    for (const double value : samples) {
        peak = std::max(peak, std::abs(value));
    }
    // Dividing by the peak below needs it to be finite and above zero.
    if (!(peak > 0) || !std::isfinite(peak)) {
        throw RecipeError(take.name + ": the recipe makes no sound, or an endless one");
    }
    for (double& value : samples) {
        value /= peak;
        if (take.drive > 0) {
            // Dividing by tanh(drive) keeps the peak at 1 while quieter parts come up: with a
            // drive of 2, 0.5 becomes about 0.79. A drive of 0 would divide zero by zero, hence
            // the condition.
            value = std::tanh(take.drive * value) / std::tanh(take.drive);
        }
    }

    // A loop keeps its length and its ends, since trimming or fading would break the join.
    if (!take.loop) {
        // The end goes where the sound has fallen 60 dB below its peak, and the last hundredth of a second fades.
        std::size_t end = samples.size();
        while (end > 0 && std::abs(samples[end - 1]) < Amplitude(-60)) {
            --end;
        }
        const auto fade = static_cast<std::size_t>(take.rate / 100);
        samples.resize(std::min(samples.size(), end + fade));
        for (std::size_t i = 0; i < std::min(fade, samples.size()); ++i) {
            // A half cosine that reaches exactly 0 on the last sample. Where no silence was
            // trimmed, it falls on the sound's own last hundredth.
            samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Tau / 2 * static_cast<double>(i) / fade);
        }
    }

    const bool whole = take.loudness == "music";
    const double target = LoudnessTargets().at(take.loudness);
    // Taken again because the fade can have lowered the peak.
    peak = 0;
    for (const double value : samples) {
        peak = std::max(peak, std::abs(value));
    }
    // The smaller gain wins, so the ceiling goes before the loudness. With a peak of 1, a combat
    // clip (target -16) that measures -10 is turned down 6 dB. One that measures -25 would need 9
    // dB more, but is turned down 1.5 dB and stays below its target.
    const double gain = std::min(Amplitude(target - Loudness(samples, take.rate, whole)), Amplitude(Ceiling) / peak);

    Clip clip{take.name, take.rate, take.loop, take.loudness, {}, {}};
    std::vector<double> rounded;
    for (const double value : samples) {
        const auto sample =
            static_cast<std::int16_t>(std::clamp<long>(std::lround(value * gain * 32767), -32767, 32767));
        clip.samples.push_back(sample);
        rounded.push_back(sample / 32768.0);
    }
    // Measured after rounding, so the figures describe the stored samples.
    clip.measures = Measure(rounded, take.rate, take.loop, whole);
    return clip;
}

} // namespace fennick::soundgen
