#pragma once

#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "events/EventsTypes.h"
#include "events/channel/EventManager.h"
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

/// The game's defenders and skills on the real engine, with the shipped assets behind the test's own, in a portrait
/// window whose pixels are canvas units.
class DefendersTest : public EngineTest {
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

    void SetUp() override {
        EngineTest::SetUp();
        Screen::Get().Resize({360, 640});
    }

    template <class T>
    static T& Load(std::string_view path) {
        return Assets::Get().Load<T>(path);
    }

    /// Counts the raises of a key without an argument for as long as the test runs.
    int& Count(const events::EventKey& key) {
        int& count = _counts.emplace_back(0);
        _registrations.Add(events::EventManager::Add(key, [&count] { ++count; }));
        return count;
    }

private:
    std::list<int> _counts;
    events::EventDisposal _registrations;
};

} // namespace fennick::game
