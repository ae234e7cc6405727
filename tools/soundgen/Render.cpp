/*
 * Turns a recipe into samples in stages. Layers and notes are struck sample by sample into two
 * sums, the dry sound and the reverb's feed. The reverb's output joins the dry signal, the echo
 * hears both, and the recipe's own filters come last. In a loop, positions wrap round the clip and
 * stateful steps run extra laps, of which the last is kept. Random values come from the variant's
 * seed and an index, so the same recipe and variant render alike.
 */
#include "soundgen/Render.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace fennick::soundgen {
namespace {

/// The sound of one layer, struck once, sample by sample.
class Strike {
public:
    // Holds `layer` by reference, so the layer must outlive the strike. Phases and filters move
    // one sample per call of Next, so samples must be asked for in order.
    Strike(const Layer& layer, double noteHertz, double held, double rate, double pitchScale, std::uint64_t seed)
        : _layer(layer), _noteHertz(noteHertz), _held(held), _rate(rate), _pitchScale(pitchScale), _noise(seed) {
        const int voices = layer.unison.voices;
        for (int voice = 0; voice < voices; ++voice) {
            // Spreads the voices evenly from -1 to 1: three voices with a spread of 0.01 run at
            // 0.99, 1 and 1.01 times the pitch. A single voice takes 0, which avoids dividing by
            // zero.
            const double across = voices > 1 ? 2.0 * voice / (voices - 1) - 1 : 0;
            _detune.push_back(1 + layer.unison.spread * across);
            // Unison voices start apart, or they would sound as one.
            _phases.push_back(voices > 1 ? 0.5 + 0.5 * Noise(seed).White(1000 + voice) : 0);
        }
        _startPhases = _phases;
        for (const Filter& filter : layer.filters) {
            _filters.emplace_back(filter.kind, rate);
            _filters.back().Tune(filter.cutoff.At(0) * pitchScale, filter.q);
        }
    }

    /// `time` is the strike's own, which starts over with each repeat; `sample` picks the noise.
    double Next(double time, std::uint64_t sample) {
        // Each repeat is struck anew, from the same phases, so that the repeats are alike and a loop of them closes.
        if (_layer.every > 0 && time < _lastTime) {
            // The filters are not put back, so they ring on from one repeat into the next. Without
            // `every`, the phases also run on when time jumps back at a loop's seam, which lets
            // AddLayer notice a pitch that does not fit.
            std::ranges::copy(_startPhases, _phases.begin());
            _vibratoPhase = _tremoloPhase = _modulatorPhase = 0;
        }
        _lastTime = time;
        double raw = _layer.IsTonal() ? Tone(time) : Hiss(sample);
        if (_layer.drive > 0) {
            // Dividing by tanh(drive) keeps an input of 1 at 1, so more drive bends the wave
            // without raising its peak.
            raw = std::tanh(_layer.drive * raw) / std::tanh(_layer.drive);
        }
        for (std::size_t i = 0; i < _filters.size(); ++i) {
            const Filter& filter = _layer.filters[i];
            if (!filter.cutoff.IsConstant()) {
                _filters[i].Tune(filter.cutoff.At(time) * _pitchScale, filter.q);
            }
            raw = _filters[i].Next(raw);
        }
        // AddLayer marks an unshaped layer in a loop with a held time of -1, and it stays at level
        // 1. A shaped layer that starts after the loop's end also has a negative held time, which
        // counts as 0.
        double level = _layer.isShaped || _held >= 0 ? _layer.envelope.Level(time, std::max(_held, 0.0)) : 1;
        if (_layer.tremolo) {
            level *= 1 - _layer.tremolo->depth * 0.5 * (1 + std::sin(Tau * _tremoloPhase));
            _tremoloPhase = Advance(_tremoloPhase, _layer.tremolo->rate / _rate);
        }
        return raw * level * _layer.gain;
    }

private:
    // Keeps a phase, counted in cycles, between 0 and 1. Floor also wraps a negative step, which a
    // bend can be: 0.1 moved by -0.3 gives 0.8.
    static double Advance(double phase, double step) {
        phase += step;
        return phase - std::floor(phase);
    }

    double Tone(double time) {
        double hertz =
            (_layer.pitch ? _layer.pitch->At(time) : _noteHertz) * _layer.ratio * _layer.glide.At(time) * _pitchScale;
        if (_layer.vibrato) {
            hertz *= 1 + _layer.vibrato->depth * std::sin(Tau * _vibratoPhase);
            _vibratoPhase = Advance(_vibratoPhase, _layer.vibrato->rate / _rate);
        }
        double bend = 0;
        if (_layer.fm) {
            // The index is in radians and phases are in cycles, hence the division by Tau. The
            // bend goes into the phase that is read and not into the stored one, so it does not
            // pile up from sample to sample.
            bend = _layer.fm->index.At(time) * std::sin(Tau * _modulatorPhase) / Tau;
            _modulatorPhase = Advance(_modulatorPhase, hertz * _layer.fm->ratio / _rate);
        }
        double sum = 0;
        for (std::size_t voice = 0; voice < _phases.size(); ++voice) {
            // Half a cycle per sample is the highest pitch that the rate can carry: 11025 Hz at a
            // rate of 22050. The cap also keeps the two zones that Blep corrects from overlapping.
            const double step = std::min(hertz * _detune[voice] / _rate, 0.5);
            const double phase = Advance(_phases[voice], bend);
            sum += Wave(phase, step);
            _phases[voice] = Advance(_phases[voice], step);
        }
        return sum / static_cast<double>(_phases.size());
    }

    double Wave(double phase, double step) const {
        switch (_layer.wave) {
        case Wave::Sine:
            return std::sin(Tau * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2 * phase - 1 - Blep(phase, step);
        case Wave::Square: {
            // The phase counted from the falling edge: with a pulse of 0.25 it wraps to 0 at phase
            // 0.25. The rise and the fall jump in opposite directions, so their corrections have
            // opposite signs.
            const double fall = phase + 1 - _layer.pulse;
            return (phase < _layer.pulse ? 1 : -1) + Blep(phase, step) - Blep(fall - std::floor(fall), step);
        }
        default:
            return 0;
        }
    }

    double Hiss(std::uint64_t sample) {
        // Depends on the seed and the sample's number alone. AddLayer passes the same numbers on
        // each lap, so the noise itself closes round a loop.
        const double white = _noise.White(sample);
        switch (_layer.wave) {
        case Wave::Pink:
            return _pink.Next(white);
        case Wave::Brown:
            return _brown.Next(white);
        default:
            return white;
        }
    }

    const Layer& _layer;
    double _noteHertz;
    /// Below zero in a loop, for a layer that sounds all the way round.
    double _held;
    double _rate;
    double _pitchScale;
    Noise _noise;
    PinkFilter _pink;
    BrownFilter _brown;
    std::vector<double> _phases;
    std::vector<double> _startPhases;
    double _lastTime = 0;
    std::vector<double> _detune;
    std::vector<StateFilter> _filters;
    double _vibratoPhase = 0;
    double _tremoloPhase = 0;
    double _modulatorPhase = 0;
};

// Two sums of equal length that layers and notes add to; `send` is heard only through the reverb.
struct Mix {
    std::vector<double> dry;
    std::vector<double> send;
};

std::int64_t Wrap(std::int64_t index, std::int64_t length) {
    // The remainder takes the sign of the index, so a sample before the start needs moving to the
    // end: -3 in a length of 10 gives 7. The length must not be zero.
    const std::int64_t wrapped = index % length;
    return wrapped < 0 ? wrapped + length : wrapped;
}

void AddLayer(const Recipe& recipe, const Variant& variant, std::size_t index, Mix& mix) {
    const Layer& layer = recipe.layers[index];
    const double rate = recipe.rate;
    const auto length = static_cast<std::int64_t>(mix.dry.size());
    const auto first = static_cast<std::int64_t>(std::lround(layer.start * rate));
    const double held = recipe.length - layer.start;
    const std::uint64_t seed = Noise::Mix(variant.seed, index);
    const auto timeAt = [&](std::int64_t sample) {
        const double time = static_cast<double>(sample - first) / rate;
        return layer.every > 0 ? std::fmod(time, layer.every) : time;
    };

    if (!recipe.loop) {
        Strike strike(layer, 0, held, rate, variant.pitch, seed);
        const double lasts = layer.every > 0 ? held : layer.envelope.Length(held);
        const std::int64_t last = std::min(length, first + static_cast<std::int64_t>(std::ceil(lasts * rate)) + 1);
        // A layer with a negative start is joined part way: its envelope is already past its
        // beginning at sample 0, while its phases begin there.
        for (std::int64_t sample = std::max<std::int64_t>(first, 0); sample < last; ++sample) {
            const double value = strike.Next(timeAt(sample), static_cast<std::uint64_t>(sample));
            mix.dry[sample] += value;
            mix.send[sample] += value * layer.send;
        }
        return;
    }

    // Round the loop three times, and keep the last. Where the last two differ, something in the layer does not
    // fit the loop a whole number of times, and would click at the seam.
    Strike strike(layer, 0, layer.isShaped ? held : -1, rate, variant.pitch, seed);
    std::vector<double> rounds[2] = {std::vector<double>(length), std::vector<double>(length)};
    for (std::int64_t lap = 0; lap < 3; ++lap) {
        for (std::int64_t sample = 0; sample < length; ++sample) {
            // Time since the layer's start, carried across the seam. With a start of 0.5 s in a 2
            // s loop, the layer is held for 1.5 s, and the sample at 0.2 s is 1.7 s into the
            // strike, so a release can sound over the loop's start.
            const std::int64_t local = Wrap(sample - first, length);
            const double time = layer.every > 0 ? std::fmod(local / rate, layer.every) : local / rate;
            const double value = strike.Next(time, static_cast<std::uint64_t>(sample));
            // The first lap begins with unsettled filters and, for a layer with a later start, in
            // the middle of its strike, so it is not compared.
            if (lap > 0) {
                rounds[lap - 1][sample] = value;
            }
        }
    }
    double peak = 0;
    double change = 0;
    for (std::int64_t sample = 0; sample < length; ++sample) {
        peak = std::max(peak, std::abs(rounds[1][sample]));
        change = std::max(change, std::abs(rounds[1][sample] - rounds[0][sample]));
    }
    // The added 1e-9 lets a silent layer pass. What must fit is the final pitch, with the
    // variant's pitch and each voice's detune: 440 Hz fits a 1 s loop, but two voices spread by
    // 0.01 run at 435.6 and 444.4 Hz and do not.
    if (change > 1e-3 * peak + 1e-9) {
        throw RecipeError(
            fmt::format("{}.json: layers[{}] does not repeat in the {} s loop: give its pitches and rates "
                        "a whole number of cycles in it",
                        recipe.name, index, recipe.length));
    }
    for (std::int64_t sample = 0; sample < length; ++sample) {
        mix.dry[sample] += rounds[1][sample];
        mix.send[sample] += rounds[1][sample] * layer.send;
    }
}

void AddMusic(const Recipe& recipe, const Variant& variant, std::string_view only, Mix& mix) {
    const Music& music = *recipe.music;
    const double rate = recipe.rate;
    const auto length = static_cast<std::int64_t>(mix.dry.size());
    const Noise human(Noise::Mix(variant.seed, 0x7e57));
    for (std::size_t i = 0; i < music.notes.size(); ++i) {
        const Note& note = music.notes[i];
        if (!only.empty() && note.instrument != only) {
            continue;
        }
        const Instrument& instrument = music.instruments.at(note.instrument);
        // The shift goes either way, up to `timing` seconds early or late. Each note has two draws
        // of its own, 2i and 2i + 1, and `i` also counts the notes that `only` skips, so an
        // instrument rendered alone keeps the timing, velocity and noise that it has in the whole
        // tune.
        const double late = music.timing * human.White(2 * i);
        const double velocity = note.velocity * (1 + music.dynamics * human.White(2 * i + 1));
        for (std::size_t j = 0; j < instrument.layers.size(); ++j) {
            const Layer& layer = instrument.layers[j];
            // Each note has 16 stream numbers for its layers, which stay distinct for up to 16
            // layers: note 2, layer 3 takes 1035.
            const std::uint64_t seed = Noise::Mix(variant.seed, 1000 + 16 * i + j);
            Strike strike(layer, note.hertz, note.held, rate, variant.pitch, seed);
            const auto first = static_cast<std::int64_t>(std::lround((note.start + layer.start + late) * rate));
            const double lasts = layer.every > 0 ? note.held : layer.envelope.Length(note.held);
            const auto count = static_cast<std::int64_t>(std::ceil(lasts * rate)) + 1;
            const double gain = instrument.gain * velocity;
            for (std::int64_t k = 0; k < count; ++k) {
                const double time = layer.every > 0 ? std::fmod(k / rate, layer.every) : k / rate;
                const double value = strike.Next(time, static_cast<std::uint64_t>(k)) * gain;
                std::int64_t at = first + k;
                if (recipe.loop) {
                    at = Wrap(at, length);
                } else if (at < 0 || at >= length) {
                    // Comes after Next, so that a note starting before the clip reaches sample 0
                    // with its phases and filters already moved on.
                    continue;
                }
                mix.dry[at] += value;
                mix.send[at] += value * layer.send * instrument.send;
            }
        }
    }
}

/// Runs `step` over the signal; round a loop as many times as its effect needs to settle, keeping the last time.
std::vector<double> Run(const std::vector<double>& input, bool loop, double settle,
                        const std::function<double(double, std::size_t)>& step) {
    std::vector<double> output(input.size());
    // `settle` is in samples, and half as much again is allowed. With 30000 to settle in a loop of
    // 20000, 45000 / 20000 rounds up to 3, and one more makes 4 laps. Outside a loop there is one
    // lap, and a tail past the end is cut off.
    const int laps =
        loop ? 1 + static_cast<int>(std::ceil(settle * 1.5 / std::max(1e-3, static_cast<double>(input.size())))) : 1;
    for (int lap = 0; lap < laps; ++lap) {
        for (std::size_t i = 0; i < input.size(); ++i) {
            output[i] = step(input[i], i);
        }
    }
    return output;
}

} // namespace

Take RenderVariant(const Recipe& recipe, const Variant& variant) {
    return RenderInstrument(recipe, variant, {});
}

Take RenderInstrument(const Recipe& recipe, const Variant& variant, std::string_view instrument) {
    const auto length = static_cast<std::size_t>(std::lround(recipe.length * recipe.rate));
    Mix mix{std::vector<double>(length), std::vector<double>(length)};
    for (std::size_t i = 0; i < recipe.layers.size() && instrument.empty(); ++i) {
        AddLayer(recipe, variant, i, mix);
    }
    if (recipe.music) {
        AddMusic(recipe, variant, instrument, mix);
    }

    std::vector<double> signal = mix.dry;
    if (recipe.reverb) {
        Reverb room(recipe.rate, recipe.reverb->room, recipe.reverb->damping);
        const std::vector<double> wet = Run(mix.send, recipe.loop, room.DecaySeconds() * recipe.rate,
                                            [&](double value, std::size_t) { return room.Next(value); });
        for (std::size_t i = 0; i < length; ++i) {
            signal[i] += recipe.reverb->mix * wet[i];
        }
    }
    if (recipe.echo) {
        const EchoSettings& settings = *recipe.echo;
        Echo echo(recipe.rate, settings.seconds, settings.feedback, settings.tone);
        // How many repeats pass before they fall to 1e-4: about 7.65 at a feedback of 0.3. The
        // next line adds one more delay for the first echo.
        const double repeats = settings.feedback > 0 ? std::log(1e-4) / std::log(settings.feedback) : 1;
        const std::vector<double> wet = Run(signal, recipe.loop, (repeats + 1) * settings.seconds * recipe.rate,
                                            [&](double value, std::size_t) { return echo.Next(value); });
        for (std::size_t i = 0; i < length; ++i) {
            signal[i] += settings.mix * wet[i];
        }
    }
    for (const Filter& filter : recipe.filters) {
        StateFilter state(filter.kind, recipe.rate);
        state.Tune(filter.cutoff.At(0) * variant.pitch, filter.q);
        // The index starts over on each lap and the cutoff's sweep with it, while the filter's
        // state carries across the seam.
        signal = Run(signal, recipe.loop, 0.5 * recipe.rate, [&](double value, std::size_t i) {
            if (!filter.cutoff.IsConstant()) {
                state.Tune(filter.cutoff.At(static_cast<double>(i) / recipe.rate) * variant.pitch, filter.q);
            }
            return state.Next(value);
        });
    }
    // Drive and loudness are just passed along in the take; the samples have had neither applied.
    return {recipe.name, recipe.rate, recipe.loop, recipe.loudness, recipe.drive, std::move(signal)};
}

std::vector<Take> Render(const Recipe& recipe) {
    std::vector<Take> takes;
    for (std::size_t i = 0; i < recipe.variants.size(); ++i) {
        takes.push_back(RenderVariant(recipe, recipe.variants[i]));
        if (recipe.variants.size() > 1) {
            takes.back().name += std::to_string(i + 1);
        }
    }
    return takes;
}

} // namespace fennick::soundgen
