#pragma once

#include "GameFixture.h"
#include "engine/data/Assets.h"

namespace fennick::game {

/// The city's damage and buildings on the real engine, with every layer's types and the shipped assets behind the
/// test's own.
class CityTest : public GameFixture {};

} // namespace fennick::game
