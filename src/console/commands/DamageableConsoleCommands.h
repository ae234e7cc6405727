#pragma once

#include "console/core/CommandRegistry.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::console {

/// Reads a damageable in the scene by its object's path from the top of its scene ("Arena/Barrel"), or else by its
/// object's name alone; the first found wins.
class DamageableParser final : public ArgumentParser {
public:
    std::string TypeName() const override { return "damageable"; }
    std::any Parse(std::string_view text) override;
};

/// Kills a damageable that the developer names.
class DamageableConsoleCommands {
public:
    static constexpr std::string_view Prefix = "game.damageable.";

    DamageableConsoleCommands() = delete;

    static void Declare(CommandGroup& commands);

    static void Kill(Handle<sandbox::Damageable> damageable);
};

} // namespace fennick::console
