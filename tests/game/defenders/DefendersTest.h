#pragma once

#include "../GameFixture.h"

#include "engine/data/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/damage/Health.h"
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
        WriteCity(Ground);
    }

    /// The level, with its grid and spawn point, `city` under its three surfaces, and `others` beside them.
    void WriteCity(std::string_view city, std::string_view others = {},
                   std::string_view obstacles = R"(["Building", "KeyBuilding", "Prop"])") {
        WriteLevelFile(fmt::format("{}{}{}", CitySurfaces(city), others.empty() ? "" : ", ", others), {}, obstacles);
    }

    /// The level, with these children beside its grid, its spawn point and three surfaces with nothing below them.
    void WriteLevel(std::string_view children, std::string_view levelFields = {}) {
        WriteLevelFile(fmt::format("{}, {}", CitySurfaces({}), children), levelFields,
                       R"(["Building", "KeyBuilding", "Prop"])");
    }

    void SpawnGame() {
        SceneObject& root = Spawn(R"({"name": "Game",
            "components": [{"type": "Game", "levelsHandler": "Handler#LevelsHandler",
                "helicopter": "Templates/Defenders/Helicopter", "_globalCurrency": "Currencies/TestCoins"}],
            "children": [{"name": "Handler", "components": [{"type": "LevelsHandler", "_loadOnAwake": true,
                "_levelProgressionConfig": "Game/TestProgression"}]},
                {"name": "Effects", "components": [{"type": "ParticleManager"}]},
                {"name": "Haptics", "components": [{"type": "VibrationManager"}]}]})");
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

    /// Flat ground, 60 units across.
    static constexpr std::string_view Ground = R"({"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
        "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]})";

    /// A monster that stands where it is put, with a solid body to be shot at and 100 hit points.
    static std::string Monster(const Vector3& monster) {
        return fmt::format(R"({{"name": "Monster", "tag": "Monster", "layer": "Monster", "position": [{}, {}, {}],
             "components": [{{"type": "RigidBody", "kinematic": true}},
                {{"type": "CapsuleCollider", "radius": 1.5, "height": 6, "center": [0, 3, 0]}},
                {{"type": "NavAgent", "kind": "Game/Agents/Monster", "speed": 0}},
                {{"type": "Health", "maxHealth": 100, "currentHealth": 100}},
                {{"type": "MonsterAI", "agent": "#NavAgent", "health": "#Health", "shootPointTrans": "ShootPoint"}}],
             "children": [{{"name": "ShootPoint", "position": [0, 4, 0]}}]}})",
                           monster.x, monster.y, monster.z);
    }

    /// The level's monster's hit points.
    int MonsterHealth() const {
        return CurrentLevel().Owner().FindChild("Monster")->Require<Health>().GetCurrentValue();
    }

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

private:
    static std::string CitySurfaces(std::string_view city) {
        return fmt::format(R"({{"name": "City", "components": [
            {{"type": "NavSurface", "kind": "Game/Agents/Monster", "layers": ["Ground", "Road"]}},
            {{"type": "NavSurface", "kind": "Game/Agents/Soldier",
              "layers": ["Ground", "Road", "Building", "KeyBuilding", "Prop"]}},
            {{"type": "NavSurface", "kind": "Game/Agents/Helicopter", "layers": ["Ground"]}}],
            "children": [{}]}})",
                           city);
    }

    void WriteLevelFile(std::string_view children, std::string_view levelFields, std::string_view obstacles) {
        WriteAsset("Levels/Level1", fmt::format(R"({{"name": "Level",
            "components": [{{"type": "Level", "gridOfNodes": "Grid#AstarGridOfNodes",
                "pathFinder": "Grid#AstarPathFinder", "helicopterSpawnPosTrans": "HelicopterSpawn"{}{}}}],
            "children": [
                {{"name": "Grid", "components": [
                    {{"type": "AstarGridOfNodes", "gridWorldSize": [40, 40], "fNodeRadius": 1,
                      "obstaclesMask": {}}},
                    {{"type": "AstarPathFinder"}}]}},
                {{"name": "HelicopterSpawn", "position": [-25, 9, -25]}},
                {}]}})",
                                                levelFields.empty() ? "" : ", ", levelFields, obstacles, children));
    }
};

} // namespace fennick::game
