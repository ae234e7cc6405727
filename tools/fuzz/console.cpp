#include "Harness.h"

#include "console/commands/ConsoleCommands.h"
#include "console/core/CommandRegistry.h"

// The bytes as lines typed at the console, against the game's own commands, with a frame after each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace fennick;
    constexpr int MostLines = 8;
    fuzzing::WriteAsset("Empty", R"({"objects": []})");
    fuzzing::GameEngine engine;
    engine.Get().Start("Empty");
    console::CommandRegistry commands;
    console::DeclareCommands(commands);

    std::string_view text = fuzzing::AsText(bytes, size);
    for (int line = 0; line < MostLines && !text.empty(); ++line) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        commands.Execute(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        engine.Get().RunFrame(1.0 / 60);
    }
    return 0;
}
