/*
 * Reads and writes the value types of particle effects, and evaluates gradients. Reading checks
 * the order of a spread's ends and of a gradient's keys, and `Evaluate` relies on the latter for
 * its binary search.
 */
#include "engine/particles/ParticleValues.h"

namespace fennick::inline engine {

void Codec<Spread>::Read(Spread& spread, const DataReader& data) {
    const Vector2 ends = data.IsList() ? data.As<Vector2>() : Vector2(data.Float());
    // Negated so that an end that is not a number fails too.
    if (!(ends.x <= ends.y)) {
        data.Expected("[min, max]");
    }
    spread = {ends.x, ends.y};
}

void Codec<Spread>::Write(const Spread& spread, const DataWriter& data) {
    data.Write(std::vector{spread.min, spread.max});
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color::White();
    }
    // Finds the first key later than `time`. With keys at 0, 0.4 and 1, a time of 0.7 blends the
    // last two half and half. Outside the keys, both ends are the same key.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? *next : *std::prev(next);
    const Key& to = next == keys.end() ? keys.back() : *next;
    return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
}

void Codec<Gradient>::Read(Gradient& gradient, const DataReader& data) {
    gradient.keys.clear();
    for (const DataReader& item : data.Items()) {
        const auto pair = item.Items();
        if (pair.size() != 2) {
            item.Expected("[time, colour]");
        }
        // Equal times pass, which allows a sudden change of colour.
        if (!gradient.keys.empty() && pair[0].Float() < gradient.keys.back().time) {
            item.Fail("expected keys in order of time");
        }
        gradient.keys.push_back({pair[0].Float(), pair[1].As<Color>()});
    }
}

void Codec<Gradient>::Write(const Gradient& gradient, const DataWriter& data) {
    data.BeginList();
    for (const Gradient::Key& key : gradient.keys) {
        const DataWriter item = data.Item();
        item.Item().Write(key.time);
        item.Item().Write(key.color);
    }
}

} // namespace fennick::inline engine
