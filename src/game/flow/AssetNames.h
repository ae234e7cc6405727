#pragma once

namespace fennick::game {

/// The level assets under "Levels/", each named as its member. `Random` stands for one of the five cities, drawn
/// anew each time its name is asked for.
enum class AssetNames { PlayerBase, Level1, Level2, Level3, Level4, Level5, Random };

} // namespace fennick::game
