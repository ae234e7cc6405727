#pragma once

#include "playtest/Options.h"

namespace fennick::playtest {

/// Plays the scene, with nothing saved beforehand and nothing left behind but the screenshots.
void Run(const Options& options);

} // namespace fennick::playtest
