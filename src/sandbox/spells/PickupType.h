#pragma once

namespace fennick::sandbox {

/// An element that the player picks up, and that spells are made of.
enum class PickupType { Water = 0, Fire = 1, Lighting = 2 };

} // namespace fennick::sandbox
