/*
 * Answers a weighted draw with a whole number: `Choose` turns one random number into an index, and
 * the overloads turn that index into a value.
 */
#include "game/city/RandomProbability.h"

#include "engine/data/TypeBuilder.h"
#include "game/city/Namespaces.h"

namespace fennick::game {

void RandomHolder::Describe(TypeBuilder<RandomHolder>& type) {
    type.Namespace(std::string(UtilsNamespace))
        .Field("_value", &RandomHolder::_value)
        .Field("probability", &RandomHolder::probability);
}

void RandomSelection::Describe(TypeBuilder<RandomSelection>& type) {
    type.Namespace(std::string(UtilsNamespace))
        .Field("minValue", &RandomSelection::minValue)
        .Field("maxValue", &RandomSelection::maxValue)
        .Field("probability", &RandomSelection::probability);
}

int RandomProbability::GetRandomValue(std::span<const RandomHolder> holders, Random& random) {
    // With chances 0.2, 0.3 and 0.5, a draw of 0.4 passes the first sum, 0.2, and stops at the
    // second, 0.5, giving index 1.
    const int chosen = Choose(holders, random.Value());
    return chosen < 0 ? -1 : holders[chosen]._value;
}

int RandomProbability::GetRandomValue(std::span<const RandomSelection> selections, Random& random) {
    const int chosen = Choose(selections, random.Value());
    // A range takes a second number from the same generator; an empty list uses up only the first.
    return chosen < 0 ? -1 : random.Range(selections[chosen].minValue, selections[chosen].maxValue);
}

} // namespace fennick::game
