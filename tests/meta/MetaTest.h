#pragma once

#include "engine/data/Assets.h"
#include "engine/scene/Component.h"
#include "events/EventsTypes.h"
#include "meta/MetaTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "support/EngineTest.h"

namespace fennick::meta {

/// Counts the calls that wired events make to it.
struct Tally final : Component {
    static void Describe(TypeBuilder<Tally>& type) {
        type.Operation("Add", [](Tally& tally) { ++tally.count; })
            .Operation<int>("AddAmount", [](Tally& tally, int amount) { tally.total += amount; });
    }

    int count = 0;
    int total = 0;
};

/// The meta layer on the real engine, with the game's shipped assets behind the test's own.
class MetaTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    void Install(Engine&, TypeRegistry& types) override {
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        RegisterTypes(types);
        types.Add<Tally>();
    }

    template <class T>
    static T& Load(std::string_view path) {
        return Assets::Get().Load<T>(path);
    }

    /// Writes a currency asset at "Currencies/<name>".
    void WriteCurrency(std::string_view name, std::string_view type, std::string_view fields = {}) {
        WriteAsset(fmt::format("Currencies/{}", name),
                   fmt::format(R"({{"type": "{}"{}{}}})", type, fields.empty() ? "" : ", ", fields));
    }
};

} // namespace fennick::meta
