#pragma once

#include "../GameFixture.h"
#include "engine/data/Assets.h"

namespace fennick::game {

/// The monster on the real engine, with every layer's types and the shipped assets behind the test's own.
class MonsterTest : public GameFixture {
protected:
    /// Flat ground that every agent kind can walk, 80 units across.
    void SpawnGround() {
        Spawn(R"({"name": "Ground", "layer": "Ground", "components": [
            {"type": "BoxCollider", "size": [80, 1, 80], "center": [0, -0.5, 0]},
            {"type": "NavSurface", "kind": "Game/Agents/Monster", "layers": ["Ground", "Road"]}]})");
    }
};

} // namespace fennick::game
