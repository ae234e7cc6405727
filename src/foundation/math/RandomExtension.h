#pragma once

#include "engine/math/Random.h"
#include "foundation/guards/Nullable.h"

#include <string>

namespace fennick::foundation {

/// Normally distributed about `mu`, with the standard deviation `sigma`.
double NextGaussian(Random& random, double mu = 0, double sigma = 1);

double NextDouble(Random& random, double minValue = 0, double maxValue = std::numeric_limits<double>::max());

/// The same in the widest number that the language has.
long double NextDecimal(Random& random, long double minValue, long double maxValue);

/// `length` characters, each picked from those that `charset` lists.
std::string NextString(Random& random, int length, OptionalText charset);

} // namespace fennick::foundation
