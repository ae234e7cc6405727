#pragma once

#include "soundgen/Synth.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fennick::soundgen {

/// A recipe that cannot be cooked. The message names the file, the place in it and what is wrong.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Point {
    double time = 0;
    double value = 0;
};

/// A value over time: one number, or points joined by straight lines and held beyond either end. Pitches and
/// cutoffs are joined on a log scale, so that a sweep moves by equal musical steps.
class Curve {
public:
    enum class Scale { Linear, Log };

    Curve(double value = 0) : _points{{0, value}} {}
    Curve(std::vector<Point> points, Scale scale) : _points(std::move(points)), _scale(scale) {}

    double At(double time) const;
    bool IsConstant() const { return _points.size() == 1; }

private:
    std::vector<Point> _points;
    Scale _scale = Scale::Linear;
};

/// How loud a strike is over its life: points of (seconds, level), or an attack, decay, sustain and release around
/// the time that it is held.
struct Envelope {
    double Level(double time, double held) const;
    double Length(double held) const;

    std::optional<Curve> shape;
    double end = 0;
    double attack = 0.002;
    double decay = 0;
    double sustain = 1;
    double release = 0.02;
};

struct Filter {
    StateFilter::Kind kind = StateFilter::Kind::Lowpass;
    Curve cutoff;
    double q = 0.707;
};

/// A sine that moves a pitch or a level by `depth` at `rate` hertz.
struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// A sine at `ratio` times the pitch that bends the phase by `index` radians.
struct Modulator {
    double ratio = 1;
    Curve index;
};

/// Copies of the voice, detuned across `spread` (a fraction of the pitch) and summed.
struct Unison {
    int voices = 1;
    double spread = 0;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pink, Brown };

/// One strand of a sound: a wave through drive and filters, shaped by an envelope.
struct Layer {
    bool IsTonal() const {
        return wave == Wave::Sine || wave == Wave::Triangle || wave == Wave::Saw || wave == Wave::Square;
    }

    Wave wave = Wave::Sine;
    /// In hertz. Without it, a layer of an instrument takes the note's pitch.
    std::optional<Curve> pitch;
    double ratio = 1;
    /// Times the pitch, over the strike's time.
    Curve glide = Curve(1);
    double pulse = 0.5;
    /// Seconds after the clip's or note's start.
    double start = 0;
    /// When set, the envelope and curves start over at this interval.
    double every = 0;
    double gain = 1;
    Envelope envelope;
    /// Whether the recipe gave the envelope. In a loop, a layer without one sounds all the way round.
    bool isShaped = false;
    std::vector<Filter> filters;
    double drive = 0;
    std::optional<Wobble> vibrato;
    std::optional<Wobble> tremolo;
    std::optional<Modulator> fm;
    Unison unison;
    /// How much of it goes to the reverb.
    double send = 1;
};

struct Instrument {
    std::vector<Layer> layers;
    double gain = 1;
    double send = 1;
};

/// One note or hit of a track.
struct Note {
    std::string instrument;
    /// Zero for a hit, which sounds at its layers' own pitches.
    double hertz = 0;
    double start = 0;
    double held = 0;
    double velocity = 1;
};

/// A tune: instruments and bars of notes, played in an order of sections.
struct Music {
    double BarSeconds() const { return beatsPerBar * 60 / tempo; }

    double tempo = 120;
    int beatsPerBar = 4;
    /// Of a step: how late every other step comes.
    double swing = 0;
    double timing = 0;
    double dynamics = 0;
    std::map<std::string, Instrument> instruments;
    std::vector<Note> notes;
    double length = 0;
};

struct RoomSettings {
    double room = 0.5;
    double damping = 0.5;
    double mix = 0.2;
};

struct EchoSettings {
    double seconds = 0.25;
    double feedback = 0.3;
    double tone = 0.5;
    double mix = 0.2;
};

/// A take of the recipe with its own noise and its own pitch.
struct Variant {
    std::uint64_t seed = 1;
    double pitch = 1;
};

/// How one clip, or one family of them, is made.
struct Recipe {
    std::string name;
    int rate = 22050;
    double length = 0;
    std::string loudness;
    bool loop = false;
    std::vector<Variant> variants;
    std::vector<Layer> layers;
    std::optional<Music> music;
    std::optional<RoomSettings> reverb;
    std::optional<EchoSettings> echo;
    std::vector<Filter> filters;
    double drive = 0;
};

/// The loudness classes and the level that each is matched to.
const std::map<std::string, double, std::less<>>& LoudnessTargets();

/// Parses a recipe; `name` is the file's name without its folder, used in messages and for the clips.
Recipe ReadRecipe(std::string_view text, std::string name);
Recipe ReadRecipeFile(const std::filesystem::path& file);

/// Parses a note or a chord such as "C4", "F#3" or "C4+E4+G4" into hertz.
std::vector<double> ReadPitches(std::string_view token);

} // namespace fennick::soundgen
