/*
 * Finds a damageable in the current world by path or name, and kills it through `ForceKill`.
 */
#include "console/commands/DamageableConsoleCommands.h"

#include "engine/core/Errors.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace fennick::console {

using sandbox::Damageable;

std::any DamageableParser::Parse(std::string_view text) {
    const std::vector<Handle<Damageable>> all = World::Get().FindAll<Damageable>();
    // The whole list is tried by path before any bare name. "Barrel" thus picks a top-level object
    // of that path, even if "Arena/Barrel" comes earlier in the list. The `+` turns both lambdas
    // into one function pointer type, which the braced list requires.
    for (const auto matches :
         {+[](const SceneObject& object, std::string_view name) { return object.Label() == name; },
          +[](const SceneObject& object, std::string_view name) { return object.Name() == name; }}) {
        for (const Handle<Damageable>& damageable : all) {
            if (matches(damageable->Owner(), text)) {
                return damageable;
            }
        }
    }
    throw ArgumentError(fmt::format("there is no damageable named \"{}\"", text));
}

void DamageableConsoleCommands::Declare(CommandGroup& commands) {
    commands.Parser<Handle<Damageable>>(std::make_unique<DamageableParser>()).Command("kill", &Kill);
}

void DamageableConsoleCommands::Kill(Handle<Damageable> damageable) {
    damageable->ForceKill();
}

} // namespace fennick::console
