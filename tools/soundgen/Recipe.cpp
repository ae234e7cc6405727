/*
 * Reads a JSON recipe into the structures that rendering works from, and works out the values of
 * curves and envelopes over time. ReadRecipeFile loads the text and ReadRecipe walks down it, with
 * one Fields object for each JSON object that checks types, ranges and unknown names. A tune is
 * flattened on the way: ReadMusic lays its sections end to end and ReadBar turns each bar's text
 * into notes with absolute start times in seconds. Whatever the readers find wrong is thrown as a
 * RecipeError naming the file and the place, so there is no half-read recipe to handle.
 */
#include "soundgen/Recipe.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace fennick::soundgen {
namespace {

using Json = nlohmann::ordered_json;

/// One object of a recipe. It hands out the members asked for and refuses, in `Done`, any that nobody asked for,
/// so that a misspelt field fails instead of being passed over.
class Fields {
public:
    // Keeps a reference to the JSON, not a copy, so the JSON has to outlive this object. The file
    // and the path serve only the error messages.
    Fields(const Json& json, std::string file, std::string path)
        : _json(json), _file(std::move(file)), _path(std::move(path)) {
        if (!json.is_object()) {
            Fail("expected an object");
        }
    }

    // Notes the name as asked for even when it is absent, which is what Done goes by. Gives null
    // for an absent member; otherwise the pointer leads into the recipe's JSON and lives as long
    // as that does.
    const Json* Find(std::string_view name) {
        _asked.emplace(name);
        const auto found = _json.find(name);
        return found == _json.end() ? nullptr : &*found;
    }

    // Does not count as asking: a member that is only tested with Has and never read is still
    // refused by Done.
    bool Has(std::string_view name) const { return _json.contains(name); }

    // The range applies to what the recipe says, not to the fallback. A member written as null is
    // present, and so fails as no number instead of taking the fallback.
    double Number(std::string_view name, double fallback, double lowest, double highest) {
        const Json* value = Find(name);
        return value ? NumberOf(*value, name, lowest, highest) : fallback;
    }

    double RequiredNumber(std::string_view name, double lowest, double highest) {
        const Json* value = Find(name);
        if (!value) {
            Fail(fmt::format("\"{}\" is missing", name));
        }
        return NumberOf(*value, name, lowest, highest);
    }

    std::string Text(std::string_view name, std::string fallback) {
        const Json* value = Find(name);
        if (!value) {
            return fallback;
        }
        if (!value->is_string()) {
            Fail(fmt::format("\"{}\" must be a text", name));
        }
        return value->get<std::string>();
    }

    bool Flag(std::string_view name, bool fallback) {
        const Json* value = Find(name);
        if (!value) {
            return fallback;
        }
        if (!value->is_boolean()) {
            Fail(fmt::format("\"{}\" must be true or false", name));
        }
        return value->get<bool>();
    }

    /// Sets out a member's own place, for the fields inside it.
    std::string Inside(std::string_view name) const {
        // Paths grow as readers descend, giving places such as layers[2].filters[0], with indices
        // from 0.
        return _path.empty() ? std::string(name) : _path + "." + std::string(name);
    }
    std::string Inside(std::string_view name, std::size_t index) const {
        return fmt::format("{}[{}]", Inside(name), index);
    }
    const std::string& File() const { return _file; }

    // Has to come after the last read of an object, since a member read later would be refused as
    // unknown.
    void Done() const {
        for (const auto& [key, value] : _json.items()) {
            if (!_asked.contains(key)) {
                Fail(fmt::format("unknown field \"{}\"", key));
            }
        }
    }

    // Gives messages such as RoarTuvvy.json: layers[0]: "wave" must be..., leaving the place out
    // for the outermost object.
    [[noreturn]] void Fail(const std::string& what) const {
        throw RecipeError(_path.empty() ? fmt::format("{}: {}", _file, what)
                                        : fmt::format("{}: {}: {}", _file, _path, what));
    }

    // Both limits are allowed values. It takes the value apart from its name so that a number deep
    // inside a member, such as a curve's point, can be reported under that member.
    double NumberOf(const Json& value, std::string_view name, double lowest, double highest) const {
        if (!value.is_number()) {
            Fail(fmt::format("\"{}\" must be a number", name));
        }
        const double number = value.get<double>();
        if (!(number >= lowest && number <= highest)) {
            Fail(fmt::format("\"{}\" must lie between {} and {}, not {}", name, lowest, highest, number));
        }
        return number;
    }

private:
    const Json& _json;
    std::string _file;
    std::string _path;
    std::set<std::string, std::less<>> _asked;
};

// The upper limit in hertz for pitches and cutoffs. It lies far above half of either sample rate,
// so a frequency that passes here need not be one that the clip can hold.
constexpr double Highest = 1e6;

// Accepts a plain number as a constant curve, or a list of [seconds, value] points. The limits
// apply to each value; times only have to keep their order. Curve::At relies on what is refused
// here: it needs at least one point, sorted by time.
Curve ReadCurve(Fields& fields, std::string_view name, Curve::Scale scale, double lowest, double highest) {
    const Json* value = fields.Find(name);
    if (!value) {
        fields.Fail(fmt::format("\"{}\" is missing", name));
    }
    if (value->is_number()) {
        return Curve(fields.NumberOf(*value, name, lowest, highest));
    }
    if (!value->is_array() || value->empty()) {
        fields.Fail(fmt::format("\"{}\" must be a number or a list of [seconds, value] points", name));
    }
    std::vector<Point> points;
    for (const Json& point : *value) {
        if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
            fields.Fail(fmt::format("\"{}\" must be a number or a list of [seconds, value] points", name));
        }
        const double time = point[0].get<double>();
        // Equal times are allowed and make a jump: with [1, 200] followed by [1, 400], the curve
        // is 200 just before one second and 400 from then on.
        if (!points.empty() && time < points.back().time) {
            fields.Fail(fmt::format("the points of \"{}\" must not go back in time", name));
        }
        points.push_back({time, fields.NumberOf(point[1], name, lowest, highest)});
    }
    return Curve(std::move(points), scale);
}

std::optional<Curve> ReadOptionalCurve(Fields& fields, std::string_view name, Curve::Scale scale, double lowest,
                                       double highest) {
    // Tests with Has so that an absent curve is no error; ReadCurve then does the asking that Done
    // looks for.
    return fields.Has(name) ? std::optional(ReadCurve(fields, name, scale, lowest, highest)) : std::nullopt;
}

// Takes three forms: a bare list of points, an object with points and an optional shape, or an
// object with attack, decay, sustain and release. The first two set `shape`, which Level and
// Length then follow in place of the four stage values.
Envelope ReadEnvelope(const Json& json, const std::string& file, const std::string& path) {
    Envelope envelope;
    if (json.is_array()) {
        // Wraps the bare list in an object so that it goes through the same checks as a named one.
        // The wrapper is declared before the Fields that refers to it, and so outlives it.
        Json wrapped = Json::object();
        wrapped["points"] = json;
        Fields holder(wrapped, file, path);
        envelope.shape = ReadCurve(holder, "points", Curve::Scale::Linear, 0, 1);
        // Has to follow ReadCurve, which has by then refused an empty list and malformed points;
        // only then is the last point sure to have a time. Level is 0 after that time, so a list
        // that ends above zero stops abruptly.
        envelope.end = json.back()[0].get<double>();
        return envelope;
    }
    Fields fields(json, file, path);
    // The forms cannot be mixed. Beside points, an attack is never asked for and Done refuses it,
    // as it does a shape without points.
    if (fields.Has("points")) {
        const std::string shape = fields.Text("shape", "linear");
        if (shape != "linear" && shape != "exponential") {
            fields.Fail("\"shape\" must be \"linear\" or \"exponential\"");
        }
        // An exponential envelope is joined on a log scale, down to a floor that the level then drops from.
        const Curve::Scale scale = shape == "exponential" ? Curve::Scale::Log : Curve::Scale::Linear;
        envelope.shape = ReadCurve(fields, "points", scale, 0, 1);
        envelope.end = fields.Find("points")->back()[0].get<double>();
    } else {
        envelope.attack = fields.Number("attack", envelope.attack, 0, 60);
        envelope.decay = fields.Number("decay", envelope.decay, 0, 60);
        envelope.sustain = fields.Number("sustain", envelope.sustain, 0, 1);
        envelope.release = fields.Number("release", envelope.release, 0, 60);
    }
    fields.Done();
    return envelope;
}

Filter ReadFilter(const Json& json, const std::string& file, const std::string& path) {
    static const std::map<std::string, StateFilter::Kind, std::less<>> kinds = {
        {"lowpass", StateFilter::Kind::Lowpass},
        {"highpass", StateFilter::Kind::Highpass},
        {"bandpass", StateFilter::Kind::Bandpass},
        {"notch", StateFilter::Kind::Notch}};
    Fields fields(json, file, path);
    Filter filter;
    const std::string type = fields.Text("type", "");
    const auto kind = kinds.find(type);
    if (kind == kinds.end()) {
        fields.Fail(fmt::format("\"type\" must be lowpass, highpass, bandpass or notch, not \"{}\"", type));
    }
    filter.kind = kind->second;
    if (!fields.Has("cutoff")) {
        fields.Fail("\"cutoff\" is missing");
    }
    // The log scale makes a sweep even in octaves: halfway from 200 to 3200 Hz it stands at 800.
    // The lowest cutoff of 10 keeps zero out of it.
    filter.cutoff = ReadCurve(fields, "cutoff", Curve::Scale::Log, 10, Highest);
    filter.q = fields.Number("q", filter.q, 0.1, 50);
    fields.Done();
    return filter;
}

// Reads through the caller's own Fields, so "filters" counts as asked for there. An absent list
// gives no filters, and the order is kept as written.
std::vector<Filter> ReadFilters(Fields& fields) {
    std::vector<Filter> filters;
    if (const Json* list = fields.Find("filters")) {
        if (!list->is_array()) {
            fields.Fail("\"filters\" must be a list");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            filters.push_back(ReadFilter((*list)[i], fields.File(), fields.Inside("filters", i)));
        }
    }
    return filters;
}

// Rate and depth have no defaults: a wobble that is present has to give both.
Wobble ReadWobble(const Json& json, const std::string& file, const std::string& path, double deepest) {
    Fields fields(json, file, path);
    Wobble wobble;
    wobble.rate = fields.RequiredNumber("rate", 0, 1000);
    wobble.depth = fields.RequiredNumber("depth", 0, deepest);
    fields.Done();
    return wobble;
}

// `isInstrument` relaxes one rule: a tonal layer may then go without a pitch, because the notes of
// the tune supply it.
Layer ReadLayer(const Json& json, const std::string& file, const std::string& path, bool isInstrument) {
    static const std::map<std::string, Wave, std::less<>> waves = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},    {"square", Wave::Square},
        {"noise", Wave::Noise}, {"pink", Wave::Pink},         {"brown", Wave::Brown}};
    Fields fields(json, file, path);
    Layer layer;
    const std::string wave = fields.Text("wave", "");
    const auto found = waves.find(wave);
    if (found == waves.end()) {
        fields.Fail(
            fmt::format("\"wave\" must be sine, triangle, saw, square, noise, pink or brown, not \"{}\"", wave));
    }
    layer.wave = found->second;
    layer.pitch = ReadOptionalCurve(fields, "pitch", Curve::Scale::Log, 1, Highest);
    if (layer.IsTonal() && !layer.pitch && !isInstrument) {
        fields.Fail("a tonal layer needs a \"pitch\"");
    }
    layer.ratio = fields.Number("ratio", layer.ratio, 0.01, 100);
    if (fields.Has("glide")) {
        layer.glide = ReadCurve(fields, "glide", Curve::Scale::Log, 0.01, 100);
    }
    layer.pulse = fields.Number("pulse", layer.pulse, 0.05, 0.95);
    layer.start = fields.Number("start", layer.start, 0, 600);
    layer.every = fields.Number("every", layer.every, 0, 600);
    layer.gain = fields.Number("gain", layer.gain, 0, 100);
    if (const Json* envelope = fields.Find("envelope")) {
        layer.envelope = ReadEnvelope(*envelope, file, fields.Inside("envelope"));
        // Remembers that the recipe gave an envelope, which the envelope's values cannot show when
        // they equal the defaults.
        layer.isShaped = true;
    }
    layer.filters = ReadFilters(fields);
    layer.drive = fields.Number("drive", layer.drive, 0, 50);
    if (const Json* vibrato = fields.Find("vibrato")) {
        layer.vibrato = ReadWobble(*vibrato, file, fields.Inside("vibrato"), 1);
    }
    if (const Json* tremolo = fields.Find("tremolo")) {
        layer.tremolo = ReadWobble(*tremolo, file, fields.Inside("tremolo"), 1);
    }
    if (const Json* fm = fields.Find("fm")) {
        Fields inner(*fm, file, fields.Inside("fm"));
        Modulator modulator;
        modulator.ratio = inner.RequiredNumber("ratio", 0.001, 100);
        if (!inner.Has("index")) {
            inner.Fail("\"index\" is missing");
        }
        modulator.index = ReadCurve(inner, "index", Curve::Scale::Linear, 0, 100);
        inner.Done();
        layer.fm = modulator;
    }
    if (const Json* unison = fields.Find("unison")) {
        Fields inner(*unison, file, fields.Inside("unison"));
        // The range is checked before the cast, which drops any fraction: 2.9 voices become 2.
        layer.unison.voices = static_cast<int>(inner.RequiredNumber("voices", 1, 16));
        layer.unison.spread = inner.RequiredNumber("spread", 0, 0.5);
        inner.Done();
    }
    layer.send = fields.Number("send", layer.send, 0, 10);
    fields.Done();
    // Refuses an envelope that would still be running when the layer starts again, such as points
    // that end at 0.6 s with an "every" of 0.5. The small margin forgives rounding, and an "every"
    // of 0 skips the test.
    if (layer.every > 0 && layer.envelope.Length(0) > layer.every + 1e-9) {
        fields.Fail("the envelope is longer than \"every\"");
    }
    return layer;
}

// An absent list gives no layers and no error. The callers decide: an instrument has to have some,
// while a recipe may do without them if it has music.
std::vector<Layer> ReadLayers(Fields& fields, bool isInstrument) {
    std::vector<Layer> layers;
    if (const Json* list = fields.Find("layers")) {
        if (!list->is_array()) {
            fields.Fail("\"layers\" must be a list");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            layers.push_back(ReadLayer((*list)[i], fields.File(), fields.Inside("layers", i), isInstrument));
        }
    }
    return layers;
}

/// What a tied step carries on.
struct Open {
    // Places in the tune's list of notes. Indices stay right when the vector grows and moves,
    // where pointers would not. A chord leaves several.
    std::vector<std::size_t> notes;
};

// Splits the bar at white space into steps of equal length and appends what they play to the tune.
// A dot is a rest, a dash holds the previous step on, x, X and o are hits, and anything else is a
// note or a chord. In a bar of 2 s without swing, "C4 - . E4" gives C4 at 0 s held for 1 s, and E4
// at 1.5 s held for 0.5 s.
void ReadBar(Fields& fields, Music& music, const std::string& instrument, std::string_view bar, double barStart,
             Open& open) {
    std::istringstream stream{std::string(bar)};
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;) {
        tokens.push_back(token);
    }
    if (tokens.empty()) {
        fields.Fail(fmt::format("a bar of \"{}\" has no steps", instrument));
    }
    const double step = music.BarSeconds() / static_cast<double>(tokens.size());
    // at would throw for an unknown instrument; ReadMusic has checked the name before it calls.
    const Instrument& played = music.instruments.at(instrument);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        // Swing delays every second step by a share of a step. With eight steps in a 2 s bar and a
        // swing of 0.2, the second starts at 0.30 s instead of 0.25 s.
        const double start = barStart + step * (static_cast<double>(i) + (i % 2 == 1 ? music.swing : 0));
        if (token == ".") {
            // A rest ends what was sounding, so a dash straight after it has nothing to tie to and
            // fails.
            open.notes.clear();
            continue;
        }
        if (token == "-") {
            if (open.notes.empty()) {
                fields.Fail(fmt::format("\"{}\" ties a step to nothing in \"{}\"", instrument, bar));
            }
            // Lengthens the notes already written instead of adding new ones, so nothing is struck
            // again. A chord is held on as a whole, and each further dash adds another step.
            for (const std::size_t note : open.notes) {
                music.notes[note].held += step;
            }
            continue;
        }
        open.notes.clear();
        if (token == "x" || token == "X" || token == "o") {
            // A hit carries a pitch of 0, so each tonal layer has to bring its own pitch;
            // otherwise the layer would have none to play.
            for (const Layer& layer : played.layers) {
                if (layer.IsTonal() && !layer.pitch) {
                    fields.Fail(fmt::format("a hit on \"{}\", whose layers have no pitch of their own", instrument));
                }
            }
            open.notes.push_back(music.notes.size());
            music.notes.push_back({instrument, 0, start, step, token == "X" ? 1.0 : token == "x" ? 0.8 : 0.45});
            continue;
        }
        std::string_view pitches = token;
        double velocity = 0.8;
        // The mark applies to the whole token: "C4+E4!" plays both notes at 1.0. Notes without a
        // mark get 0.8, the same as a plain x.
        if (pitches.ends_with('!') || pitches.ends_with('?')) {
            velocity = pitches.ends_with('!') ? 1.0 : 0.5;
            pitches.remove_suffix(1);
        }
        std::vector<double> hertz;
        try {
            hertz = ReadPitches(pitches);
        } catch (const RecipeError& error) {
            // ReadPitches knows nothing of where the token stands, so its message is thrown again
            // with the token, the bar and the section's place.
            fields.Fail(fmt::format("\"{}\" in \"{}\": {}", token, bar, error.what()));
        }
        // A chord becomes separate notes with the same start and length, all left open for a dash
        // to hold.
        for (const double pitch : hertz) {
            open.notes.push_back(music.notes.size());
            music.notes.push_back({instrument, pitch, start, step, velocity});
        }
    }
}

// The order of reading matters. ReadBar takes the bar length, the swing and the instruments from
// `music`, so these have to be filled in before the first section.
Music ReadMusic(const Json& json, const std::string& file, const std::string& path) {
    Fields fields(json, file, path);
    Music music;
    music.tempo = fields.RequiredNumber("tempo", 20, 400);
    music.beatsPerBar = static_cast<int>(fields.Number("beatsPerBar", music.beatsPerBar, 1, 16));
    music.swing = fields.Number("swing", music.swing, 0, 0.5);
    if (const Json* humanize = fields.Find("humanize")) {
        Fields inner(*humanize, file, fields.Inside("humanize"));
        music.timing = inner.Number("time", 0, 0, 0.05);
        music.dynamics = inner.Number("velocity", 0, 0, 0.5);
        inner.Done();
    }
    const Json* instruments = fields.Find("instruments");
    if (!instruments || !instruments->is_object()) {
        fields.Fail("\"instruments\" must be an object of named instruments");
    }
    for (const auto& [name, body] : instruments->items()) {
        Fields inner(body, file, fields.Inside("instruments") + "." + name);
        Instrument instrument;
        instrument.gain = inner.Number("gain", instrument.gain, 0, 100);
        instrument.send = inner.Number("send", instrument.send, 0, 10);
        instrument.layers = ReadLayers(inner, true);
        if (instrument.layers.empty()) {
            inner.Fail("an instrument needs \"layers\"");
        }
        inner.Done();
        music.instruments[name] = std::move(instrument);
    }
    const Json* sections = fields.Find("sections");
    const Json* order = fields.Find("order");
    if (!sections || !sections->is_object() || !order || !order->is_array()) {
        fields.Fail("a tune needs \"sections\" (an object) and an \"order\" (a list of their names)");
    }
    // Kept for each instrument across bars and sections, so a dash that opens a bar can hold the
    // note that ended the one before.
    std::map<std::string, Open> open;
    double barStart = 0;
    // A section named twice is read twice, each time at a later start, so its notes are written
    // out in full for each pass. The name is checked first because looking up a missing key in
    // constant JSON is not allowed.
    for (const Json& entry : *order) {
        if (!entry.is_string() || !sections->contains(entry.get<std::string>())) {
            fields.Fail(fmt::format("the order names {}, which is no section", entry.dump()));
        }
        const std::string name = entry.get<std::string>();
        Fields section((*sections)[name], file, fields.Inside("sections") + "." + name);
        const int bars = static_cast<int>(section.RequiredNumber("bars", 1, 256));
        const Json* tracks = section.Find("tracks");
        if (!tracks || !tracks->is_object()) {
            section.Fail("\"tracks\" must be an object of bars by instrument");
        }
        // Notes are added track by track within a section, so the tune's list is not sorted by
        // start time.
        for (const auto& [instrument, pattern] : tracks->items()) {
            if (!music.instruments.contains(instrument)) {
                section.Fail(fmt::format("\"{}\" is no instrument", instrument));
            }
            // The test for an empty list has to come before the remainder, which would divide by
            // zero. For 8 bars a list of 1, 2, 4 or 8 fits; a list of 3 is refused.
            if (!pattern.is_array() || pattern.empty() || bars % pattern.size() != 0 ||
                !std::ranges::all_of(pattern, &Json::is_string)) {
                section.Fail(fmt::format("\"{}\" must be a list of bars that goes into {} bars a whole number of times",
                                         instrument, bars));
            }
            // Repeats a short list to fill the section: in 8 bars, a list of two is played four
            // times.
            for (int bar = 0; bar < bars; ++bar) {
                ReadBar(section, music, instrument, pattern[bar % pattern.size()].get<std::string>(),
                        barStart + bar * music.BarSeconds(), open[instrument]);
            }
        }
        section.Done();
        // Moves on once for each section, after all its tracks, so that the tracks sound together.
        barStart += bars * music.BarSeconds();
    }
    // The sum of the bars alone; what still rings after the last bar is not in it.
    music.length = barStart;
    fields.Done();
    return music;
}

} // namespace

// Holds the first value before the first point and the last value after the last. There has to be
// at least one point.
double Curve::At(double time) const {
    if (time <= _points.front().time) {
        return _points.front().value;
    }
    if (time >= _points.back().time) {
        return _points.back().value;
    }
    // The first point strictly later than `time`. The two early returns make sure that it exists
    // and has a point before it.
    const auto after = std::ranges::upper_bound(_points, time, {}, &Point::time);
    const Point& from = *(after - 1);
    const Point& to = *after;
    const double span = to.time - from.time;
    const double fraction = span > 0 ? (time - from.time) / span : 1;
    // A rise from nothing is straight even on a log scale, as an attack is.
    if (_scale == Scale::Log && from.value > 0) {
        // Zero stands for a floor 80 dB down.
        constexpr double Floor = 1e-4;
        const double b = std::max(to.value, Floor);
        // Moves by equal ratios: halfway from 200 to 800 it gives 400, where a straight line would
        // give 500. A fall from 1 to 0 aims at the floor and is at 0.01 halfway.
        return to.value == 0 && fraction >= 1 ? 0 : from.value * std::pow(b / from.value, fraction);
    }
    return from.value + (to.value - from.value) * fraction;
}

// `held` is when the note is let go, on the same clock as `time`. A shape ignores it and runs its
// own length.
double Envelope::Level(double time, double held) const {
    if (time < 0) {
        return 0;
    }
    if (shape) {
        return time <= end ? shape->At(time) : 0;
    }
    const auto beforeRelease = [&](double at) {
        // With no attack this test is never true, so the division by zero is not reached; the same
        // holds for the decay below.
        if (at < attack) {
            return at / attack;
        }
        if (at < attack + decay) {
            // Falls in a straight line from 1 to the sustain level: with an attack of 0.1, a decay
            // of 0.2 and a sustain of 0.5, it is at 0.75 after 0.2 s.
            return 1 - (1 - sustain) * (at - attack) / decay;
        }
        return sustain;
    };
    if (time < held) {
        return beforeRelease(time);
    }
    // Also keeps a release of 0 from being divided by: such a note stops the moment it is let go.
    if (release <= 0 || time >= held + release) {
        return 0;
    }
    // The release falls along a curve that is steep at first and slow at the end, as a struck thing does.
    const double fraction = (time - held) / release;
    // Starts from the level reached when the note was let go, so letting go in mid-attack makes no
    // jump. A note released halfway up a straight attack falls from 0.5 and is at 0.125 halfway
    // through the release.
    return beforeRelease(held) * (1 - fraction) * (1 - fraction);
}

double Envelope::Length(double held) const {
    return shape ? end : held + release;
}

// The classes a recipe may name, with their weighted loudness in decibels. ReadRecipe accepts
// exactly these keys and Master looks them up. A new class also needs a place in ReadRecipe's
// error text, which spells the names out.
const std::map<std::string, double, std::less<>>& LoudnessTargets() {
    static const std::map<std::string, double, std::less<>> targets = {
        {"ui", -20}, {"combat", -16}, {"loud", -12}, {"music", -17}};
    return targets;
}

// Gives the frequencies in hertz of one note or of several joined by +, such as C4+E4+G4, in the
// order written. Letters have to be capitals, because a small b after the letter means a flat.
std::vector<double> ReadPitches(std::string_view token) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    std::vector<double> hertz;
    while (!token.empty()) {
        const std::size_t plus = token.find('+');
        std::string_view note = token.substr(0, plus);
        token = plus == std::string_view::npos ? std::string_view() : token.substr(plus + 1);
        // A note can be empty, as in "+C4", so front is only called once that is ruled out.
        const auto letter = note.empty() ? steps.end() : steps.find(note.front());
        if (letter == steps.end()) {
            throw RecipeError("a note is a letter from A to G, a # or a b, and an octave, such as F#3");
        }
        int semitone = letter->second;
        note.remove_prefix(1);
        if (!note.empty() && (note.front() == '#' || note.front() == 'b')) {
            // May step outside the octave, which the sum below takes in its stride: Cb4 has
            // semitone -1 and comes out as B3.
            semitone += note.front() == '#' ? 1 : -1;
            note.remove_prefix(1);
        }
        // Exactly one digit from 0 to 8 may be left, so anything after the octave is refused too.
        if (note.size() != 1 || note.front() < '0' || note.front() > '8') {
            throw RecipeError("a note is a letter from A to G, a # or a b, and an octave, such as F#3");
        }
        // MIDI numbering, where C4 is 60 and A4 is 69 with 440 Hz. F#3 gives 12 * 4 + 6 = 54, and
        // so about 185 Hz.
        const int midi = 12 * (note.front() - '0' + 1) + semitone;
        hertz.push_back(440 * std::pow(2, (midi - 69) / 12.0));
    }
    return hertz;
}

// `name` is the recipe's name without an ending, and serves both as the clip's name and as the
// file name in messages.
Recipe ReadRecipe(std::string_view text, std::string name) {
    const std::string file = name + ".json";
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw RecipeError(fmt::format("{}: {}", file, error.what()));
    }
    Fields fields(json, file, "");
    Recipe recipe;
    recipe.name = std::move(name);
    // The text is dropped. Asking for it makes the field known to Done, and still refuses an
    // "about" that is no text.
    fields.Text("about", "");
    recipe.rate = static_cast<int>(fields.Number("rate", recipe.rate, 8000, 48000));
    if (recipe.rate != 22050 && recipe.rate != 44100) {
        fields.Fail("\"rate\" must be 22050 or 44100");
    }
    recipe.loudness = fields.Text("loudness", "");
    if (!LoudnessTargets().contains(recipe.loudness)) {
        fields.Fail(fmt::format("\"loudness\" must be ui, combat, loud or music, not \"{}\"", recipe.loudness));
    }
    recipe.loop = fields.Flag("loop", false);
    // JSON numbers pass through a double here. Whole numbers up to 1e15 fit in one exactly, so no
    // seed is changed on the way.
    const auto seed = static_cast<std::uint64_t>(fields.Number("seed", 1, 0, 1e15));
    if (const Json* variants = fields.Find("variants")) {
        if (!variants->is_array() || variants->empty()) {
            fields.Fail("\"variants\" must be a list of takes");
        }
        for (std::size_t i = 0; i < variants->size(); ++i) {
            Fields inner((*variants)[i], file, fields.Inside("variants", i));
            // A variant without a seed of its own takes the recipe's seed plus its index: with
            // seed 7, three variants get 7, 8 and 9.
            recipe.variants.push_back({static_cast<std::uint64_t>(inner.Number("seed", seed + i, 0, 1e15)),
                                       inner.Number("pitch", 1, 0.25, 4)});
            inner.Done();
        }
    } else {
        // Without variants there is a single take at the written pitch, so the list is never
        // empty.
        recipe.variants.push_back({seed, 1});
    }
    recipe.layers = ReadLayers(fields, false);
    if (const Json* music = fields.Find("music")) {
        recipe.music = ReadMusic(*music, file, "music");
    }
    if (recipe.layers.empty() && !recipe.music) {
        fields.Fail("a recipe needs \"layers\", a \"music\" or both");
    }
    const double songLength = recipe.music ? recipe.music->length : 0;
    // A tune that does not loop gets two seconds beyond its bars by default: 16 s of bars give an
    // 18 s clip. For a recipe without music the fallback is never kept, because the check further
    // down demands a length.
    recipe.length = fields.Number("length", recipe.loop ? songLength : songLength + 2, 0.005, 600);
    // Any other length would put the loop's join off the beat. The margin allows for a length
    // typed with rounded decimals.
    if (recipe.loop && recipe.music && std::abs(recipe.length - songLength) > 1e-6) {
        fields.Fail(fmt::format("a looping tune lasts as long as its bars, {} s", songLength));
    }
    if (!fields.Has("length") && !recipe.music) {
        fields.Fail("\"length\" is missing");
    }
    // An empty object is enough to ask for the reverb with its default settings; without the
    // member, the recipe's reverb is left as it was.
    if (const Json* reverb = fields.Find("reverb")) {
        Fields inner(*reverb, file, "reverb");
        RoomSettings room;
        room.room = inner.Number("room", room.room, 0, 1);
        room.damping = inner.Number("damping", room.damping, 0, 0.95);
        room.mix = inner.Number("mix", room.mix, 0, 4);
        inner.Done();
        recipe.reverb = room;
    }
    if (const Json* echo = fields.Find("echo")) {
        Fields inner(*echo, file, "echo");
        EchoSettings settings;
        settings.seconds = inner.RequiredNumber("time", 0.005, 4);
        settings.feedback = inner.Number("feedback", settings.feedback, 0, 0.95);
        settings.tone = inner.Number("tone", settings.tone, 0, 1);
        settings.mix = inner.Number("mix", settings.mix, 0, 4);
        inner.Done();
        recipe.echo = settings;
    }
    // These shape the whole recipe, apart from the filters and drive that each layer has for
    // itself.
    recipe.filters = ReadFilters(fields);
    recipe.drive = fields.Number("drive", recipe.drive, 0, 50);
    fields.Done();
    return recipe;
}

// The name comes from the file name without its ending, so RoarTuvvy.json gives RoarTuvvy. An
// empty file gets through here and fails in the parser.
Recipe ReadRecipeFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw RecipeError("cannot read " + file.string());
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return ReadRecipe(text.str(), file.stem().string());
}

} // namespace fennick::soundgen
