#pragma once

#include "console/ConsoleTypes.h"
#include "events/EventsTypes.h"
#include "foundation/FoundationTypes.h"
#include "meta/MetaTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "sandbox/SandboxTypes.h"
#include "session/SessionTypes.h"
#include "support/EngineTest.h"
#include "ui/UiTypes.h"

#include <algorithm>

namespace fennick::console {

/// A real engine with every layer below the console and the console itself, and the shipped assets behind the
/// test's own.
class ConsoleFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The shipped one names the game's popups, which this layer does not know.
        WriteAsset("Configs/PopupsConfig", R"({"type": "PopupsConfig"})");
    }

    void Configure(EngineOptions& options) override { options.assetFolders.push_back(SourceFolder() / "assets"); }

    void Install(Engine&, TypeRegistry& types) override {
        foundation::RegisterTypes(types);
        events::RegisterTypes(types);
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        meta::RegisterTypes(types);
        session::RegisterTypes(types);
        ui::RegisterTypes(types);
        sandbox::RegisterTypes(types);
        RegisterTypes(types);
    }

    /// The log's plain lines since the last call, less the echo of the commands.
    std::vector<std::string> Printed() {
        std::vector<std::string> lines = TakeMessages();
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("> "); });
        return lines;
    }
};

} // namespace fennick::console
