#pragma once

#include "../GameFixture.h"

#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/flow/Game.h"
#include "game/flow/Level.h"
#include "game/flow/LevelsHandler.h"

namespace fennick::game {

/// The game's defenders and skills on the real engine. `SpawnGame` adds a game whose first level is the test's
/// "Levels/Level1" (a flat square of ground by default), and runs until it plays.
class DefendersTest : public GameFixture {
protected:
    void Configure(EngineOptions& options) override {
        GameFixture::Configure(options);
        WriteAsset("Levels/PlayerBase", R"({"name": "PlayerBase"})");
        WriteAsset("Game/TestProgression", R"({"type": "LevelProgressionConfig",
            "_levelSetups": [{"levelAssetName": "Level1", "monsterHP": 100}]})");
        WriteAsset("Currencies/TestCoins", R"({"type": "Currency"})");
        WriteLevel(R"({"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]})");
    }

    /// The level, with these children besides its grid and its three surfaces.
    void WriteLevel(std::string_view children, std::string_view levelFields = {}) {
        WriteAsset("Levels/Level1", fmt::format(R"({{"name": "Level",
            "components": [{{"type": "Level", "gridOfNodes": "Grid#AstarGridOfNodes",
                "pathFinder": "Grid#AstarPathFinder", "helicopterSpawnPosTrans": "HelicopterSpawn"{}{}}}],
            "children": [
                {{"name": "Grid", "components": [
                    {{"type": "AstarGridOfNodes", "gridWorldSize": [40, 40], "fNodeRadius": 1,
                      "obstaclesMask": ["Building", "KeyBuilding", "Prop"]}},
                    {{"type": "AstarPathFinder"}}]}},
                {{"name": "HelicopterSpawn", "position": [-40, 0, -40]}},
                {{"name": "MonsterSurface", "components": [{{"type": "NavSurface", "kind": "Game/Agents/Monster",
                    "layers": ["Ground", "Road"]}}]}},
                {{"name": "SoldierSurface", "components": [{{"type": "NavSurface", "kind": "Game/Agents/Soldier",
                    "layers": ["Ground", "Road", "Building", "KeyBuilding", "Prop"]}}]}},
                {{"name": "HelicopterSurface", "components": [{{"type": "NavSurface",
                    "kind": "Game/Agents/Helicopter", "layers": ["Ground"]}}]}},
                {}]}})",
                                                levelFields.empty() ? "" : ", ", levelFields, children));
    }

    void SpawnGame() {
        SceneObject& root = Spawn(R"({"name": "Game",
            "components": [{"type": "Game", "levelsHandler": "Handler#LevelsHandler",
                "helicopter": "Templates/Defenders/Helicopter", "_globalCurrency": "Currencies/TestCoins"}],
            "children": [{"name": "Handler", "components": [{"type": "LevelsHandler", "_loadOnAwake": true,
                "_levelProgressionConfig": "Game/TestProgression"}]}]})");
        _handler = root.FindChild("Handler")->Require<LevelsHandler>();
        Step(2);
        for (int frame = 0; frame < 600 && (_handler->IsLoading() || !_handler->GetCurrentLevel()); ++frame) {
            Step();
        }
        ASSERT_TRUE(_handler->GetCurrentLevel());
        // The grid probes its cells two end-of-frame waits after it is enabled.
        Step(3);
    }

    Level& CurrentLevel() const { return *_handler->GetCurrentLevel(); }

    template <class T>
    static T& Load(std::string_view path) {
        return Assets::Get().Load<T>(path);
    }

    static int CountNamed(std::string_view name) {
        int count = 0;
        World::Get().ForEach(Search::All, [&](SceneObject& object) { count += object.Name() == name ? 1 : 0; });
        return count;
    }

    Handle<LevelsHandler> _handler;
};

} // namespace fennick::game
