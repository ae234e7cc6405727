/*
 * Reads, prepares and evaluates keyed values. The codec builds a track from plain keys; one of the
 * Prepare methods then completes its ends and works out a slope for each key, and Evaluate runs a
 * curve between two of them. `_slopes` runs parallel to `_keys`, so whatever changes the keys must
 * call WorkOutSlopes again.
 */
#include "engine/animation/Track.h"

#include "engine/data/MathCodecs.h"

namespace fennick::inline engine {

namespace {

// Keys may share a time, which makes a step. Its rate counts as zero, as there is no time to
// divide by.
Vector3 Rate(const TrackKey& from, const TrackKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vector3();
}

/// The harmonic mean of the rates on either side of a key, and level at a peak: no cubic with such ends overshoots.
Vector3 SlopeBetween(const Vector3& before, const Vector3& after) {
    Vector3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        if (const float product = before[axis] * after[axis]; product > 0) {
            // Rates of 1 and 3 give 1.5, so the slower side has the greater say. Opposite signs,
            // or a zero on either side, leave the slope at 0.
            slope[axis] = 2 * product / (before[axis] + after[axis]);
        }
    }
    return slope;
}

TrackKey ReadKey(const DataReader& data) {
    std::vector<DataReader> items = data.Items();
    TrackKey key;
    if (!items.empty() && items.back().IsText()) {
        key.ease = items.back().As<Ease>();
        items.pop_back();
    }
    if (items.size() != 2 && items.size() != 4) {
        data.Expected("[time, x, y, z] or [time, value], with or without an ease after it");
    }
    key.time = items[0].Float();
    key.value =
        items.size() == 2 ? Vector3(items[1].Float()) : Vector3(items[1].Float(), items[2].Float(), items[3].Float());
    return key;
}

} // namespace

void Track::PrepareOnce(const Vector3& rest) {
    if (!_keys.empty() && _keys.front().time > 0) {
        // The ease of the key that was first now shapes the way from `rest`.
        _keys.insert(_keys.begin(), {0, rest});
    }
    WorkOutSlopes();
}

void Track::PrepareLoop(float length) {
    _period = length;
    // Keys at 0.2 and 0.8 with a length of 1 get a closing copy of the first at 1.2, ease
    // included, so the way round is a segment like the others.
    if (!_keys.empty() && _keys.back().time < _keys.front().time + length) {
        TrackKey closing = _keys.front();
        closing.time += length;
        _keys.push_back(closing);
    }
    WorkOutSlopes();
}

void Track::WorkOutSlopes() {
    _slopes.assign(_keys.size(), Vector3());
    // The end keys are left out, and so stay level in a track that plays once.
    for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
        _slopes[i] = SlopeBetween(Rate(_keys[i - 1], _keys[i]), Rate(_keys[i], _keys[i + 1]));
    }
    if (_period > 0 && _keys.size() > 1) {
        // The end of a loop runs into its start, so both ends share one slope, taken from the last
        // segment's rate and the first's. With different slopes the join would show.
        _slopes.front() = _slopes.back() =
            SlopeBetween(Rate(_keys[_keys.size() - 2], _keys.back()), Rate(_keys[0], _keys[1]));
    }
}

Track Track::Scaled(const Vector3& factors) const {
    Track scaled = *this;
    for (TrackKey& key : scaled._keys) {
        key.value *= factors;
    }
    scaled.WorkOutSlopes();
    return scaled;
}

Vector3 Track::Evaluate(float time) const {
    if (_period > 0) {
        time = _keys.front().time + Repeat(time - _keys.front().time, _period);
    }
    // `next` is strictly later than `time` and the key before it is not, so `span` is above zero
    // even where keys share a time. Outside the keys, the nearest value holds.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &TrackKey::time);
    if (next == _keys.begin() || next == _keys.end()) {
        return next == _keys.begin() ? _keys.front().value : _keys.back().value;
    }

    const auto index = static_cast<std::size_t>(next - _keys.begin());
    const TrackKey& from = _keys[index - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vector3 change = next->value - from.value;
    if (const auto& ease = next->ease) {
        return from.value + change * Eased(*ease, t);
    }
    const float u = 1 - t;
    // A cubic Hermite curve. Slopes are per second, hence the `span`. With level ends, a quarter
    // of the time covers 0.15625 of the change.
    return from.value + change * t * t * (3 - 2 * t) + (_slopes[index - 1] * u - _slopes[index] * t) * t * u * span;
}

void Codec<Track>::Read(Track& track, const DataReader& data) {
    if (!data.IsList()) {
        track = Track({{0, Vector3(data.Float())}});
        return;
    }
    const std::vector<DataReader> items = data.Items();
    if (!items.empty() && !items.front().IsList()) {
        track = Track({{0, data.As<Vector3>()}});
        return;
    }
    std::vector<TrackKey> keys;
    for (const DataReader& item : items) {
        const float earliest = keys.empty() ? 0 : keys.back().time;
        // Negated so that a time that is not a number fails too. Equal times pass.
        if (!(keys.emplace_back(ReadKey(item)).time >= earliest)) {
            item.Fail("expected keys in order of time, from 0");
        }
    }
    track = Track(std::move(keys));
}

void Codec<Track>::Write(const Track& track, const DataWriter& data) {
    data.BeginList();
    for (const TrackKey& key : track.Keys()) {
        const DataWriter item = data.Item();
        item.Write(std::vector{key.time, key.value.x, key.value.y, key.value.z});
        if (key.ease) {
            item.Item().Text(EnumName(*key.ease));
        }
    }
}

} // namespace fennick::inline engine
