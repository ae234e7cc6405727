#pragma once

#include "engine/data/Assets.h"
#include "events/EventsTypes.h"
#include "foundation/FoundationTypes.h"
#include "game/GameTypes.h"
#include "meta/MetaTypes.h"
#include "navigation/NavigationTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "session/SessionTypes.h"
#include "support/EngineTest.h"
#include "ui/UiTypes.h"

namespace fennick::game {

/// The monster on the real engine, with every layer's types and the shipped assets behind the test's own.
class MonsterTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    void Install(Engine&, TypeRegistry& types) override {
        foundation::RegisterTypes(types);
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        session::RegisterTypes(types);
        ui::RegisterTypes(types);
        navigation::RegisterTypes(types);
        RegisterTypes(types);
    }

    /// Flat ground that every agent kind can walk, 80 units across.
    void SpawnGround() {
        Spawn(R"({"name": "Ground", "layer": "Ground", "components": [
            {"type": "BoxCollider", "size": [80, 1, 80], "center": [0, -0.5, 0]},
            {"type": "NavSurface", "kind": "Game/Agents/Monster", "layers": ["Ground", "Road"]}]})");
    }
};

} // namespace fennick::game
