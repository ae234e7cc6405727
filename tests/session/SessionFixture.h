#pragma once

#include "events/EventsTypes.h"
#include "events/channel/EventManager.h"
#include "foundation/FoundationTypes.h"
#include "meta/MetaTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "session/SessionTypes.h"
#include "support/EngineTest.h"

namespace fennick::session {

/// A real engine with every layer up to the session registered, and the shipped assets behind the test's own.
class SessionFixture : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    void Install(Engine&, TypeRegistry& types) override {
        foundation::RegisterTypes(types);
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        RegisterTypes(types);
    }

    static void Raise(const events::EventKey& key) { events::EventManager::Invoke(key); }
};

} // namespace fennick::session
