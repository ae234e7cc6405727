#pragma once

#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"

namespace fennick::inline engine {

/// A number that is drawn anew for each particle. Data gives one number, or `[min, max]`.
struct Spread {
    float min = 0;
    float max = 0;

    float Draw(Random& random) const { return random.Range(min, max); }
};

template <>
struct Codec<Spread> {
    static void Read(Spread& spread, const DataReader& data);
    static void Write(const Spread& spread, const DataWriter& data);
};

/// Colours along 0 to 1. Data gives a list of `[time, colour]` in order of time.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;

    /// White for a gradient without keys.
    Color Evaluate(float time) const;
};

template <>
struct Codec<Gradient> {
    static void Read(Gradient& gradient, const DataReader& data);
    static void Write(const Gradient& gradient, const DataWriter& data);
};

/// Particles that are all emitted at one time of each cycle.
struct Burst {
    static void Describe(TypeBuilder<Burst>& type) { type.Field("time", &Burst::time).Field("count", &Burst::count); }

    float time = 0;
    int count = 10;
};

} // namespace fennick::inline engine
