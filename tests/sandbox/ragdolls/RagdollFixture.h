#pragma once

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

/// A real engine with every layer up to the sandbox registered, and the shipped assets behind the test's own.
class RagdollFixture : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    void Install(Engine& engine, TypeRegistry& types) override {
        foundation::RegisterTypes(types);
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        session::RegisterTypes(types);
        ui::RegisterTypes(types);
        RegisterTypes(types);
        session::AddLoadHooks(engine);
        presentation::AddLoadHooks(engine);
    }

    /// The object at a path of names, "Arm/Hand", below `root`.
    static SceneObject& Below(SceneObject& root, std::string_view path) {
        Handle<SceneObject> object = root;
        for (std::string_view rest = path; object && !rest.empty();) {
            const std::size_t slash = rest.find('/');
            object = object->FindChild(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        }
        if (!object) {
            throw std::out_of_range(fmt::format("nothing at {} below {}", path, root.Name()));
        }
        return *object;
    }

    /// A solid floor whose top is at height 0.
    SceneObject& Floor() {
        return Spawn(R"({"name": "Floor", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]})");
    }
};

} // namespace fennick::sandbox
