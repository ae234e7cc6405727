#pragma once

#include "engine/data/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "events/EventsTypes.h"
#include "foundation/FoundationTypes.h"
#include "meta/MetaTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "sandbox/SandboxTypes.h"
#include "session/SessionTypes.h"
#include "support/EngineTest.h"
#include "ui/UiTypes.h"

namespace fennick::sandbox {

/// Counts the calls that wiring makes to its `Count`.
class Tally final : public Component {
public:
    static void Describe(TypeBuilder<Tally>& type) {
        type.Operation("Count", [](Tally& tally) { ++tally.count; });
    }

    int count = 0;
};

/// The sandbox's level pieces on the real engine, with every layer below registered and the shipped assets behind
/// the test's own.
class PlaygroundTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    void Install(Engine& /*engine*/, TypeRegistry& types) override {
        foundation::RegisterTypes(types);
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        session::RegisterTypes(types);
        ui::RegisterTypes(types);
        RegisterTypes(types);
        types.Add<Tally>();
        InstallMore(types);
    }

    /// For a test's own types.
    virtual void InstallMore(TypeRegistry& /*types*/) {}

    /// A wide solid floor whose top is at y = 0.
    SceneObject& Floor() {
        return Spawn(R"({"name": "Floor", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]})");
    }
};

} // namespace fennick::sandbox
