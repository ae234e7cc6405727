#pragma once

namespace fennick::game {

/// What the monster is doing. `DEATH` is final.
enum class MONSTER_ACTION_TYPE { APPEAR, MOVE, ATTACK, MONSTER_WIN, DEATH };

/// How the monster chooses where to go next.
enum class MONSTER_MOVE_TYPE { STAND, RANDOM_TILE, KEY_BUILDINGS, MOVE_TO_UNITS };

/// The kinds of monster that a level can bring.
enum class MonsterType { None, Cthulhu, Monkey, Tuvvy };

} // namespace fennick::game
