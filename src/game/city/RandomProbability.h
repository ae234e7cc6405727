#pragma once

#include "engine/data/Forward.h"
#include "engine/math/Random.h"

#include <span>

namespace fennick::game {

/// A value with the chance of drawing it.
struct RandomHolder {
    static void Describe(TypeBuilder<RandomHolder>& type);

    int _value = 0;
    float probability = 0;
};

/// A range of whole numbers, from `minValue` up to but not including `maxValue`, with the chance of drawing it.
struct RandomSelection {
    static void Describe(TypeBuilder<RandomSelection>& type);

    int minValue = 0;
    int maxValue = 0;
    float probability = 0;
};

/// Weighted draws. A number r is drawn from [0, 1), and the entry at which the running sum of the chances first
/// reaches r is chosen; where the chances add up to less than r, the last entry is. Without entries the answer
/// is -1.
class RandomProbability {
public:
    static int GetRandomValue(std::span<const RandomHolder> holders, Random& random);
    static int GetRandomValue(std::span<const RandomSelection> selections, Random& random);

    /// The index of the chosen entry, or -1 when there are none.
    template <class Entry>
    static int Choose(std::span<const Entry> entries, float r) {
        float sum = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            sum += entries[i].probability;
            if (sum >= r) {
                return static_cast<int>(i);
            }
        }
        return static_cast<int>(entries.size()) - 1;
    }
};

} // namespace fennick::game
