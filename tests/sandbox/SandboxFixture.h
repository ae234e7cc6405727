#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "events/EventsTypes.h"
#include "events/channel/EventManager.h"
#include "foundation/FoundationTypes.h"
#include "meta/MetaTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "presentation/sound/SoundFx.h"
#include "sandbox/SandboxTypes.h"
#include "session/SessionTypes.h"
#include "support/EngineTest.h"
#include "support/SoundEar.h"
#include "ui/UiTypes.h"

namespace fennick::sandbox {

/// A real engine with every layer up to the sandbox registered, and the shipped assets behind the test's own.
class SandboxFixture : public EngineTest {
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

    /// A sound system with the shipped sounds, so that played keys can be heard.
    void SpawnSoundSystem() { Spawn(ShippedSoundSystem); }
};

} // namespace fennick::sandbox
