#pragma once

#include "engine/core/Application.h"
#include "persistence/config/ObjectConfig.h"

namespace fennick::console {

/// Whether the game carries the developer console: in development builds unless told otherwise, and in any build
/// when asked for.
class ConsoleConfig final : public persistence::ObjectConfig<ConsoleConfig> {
public:
    static void Describe(TypeBuilder<ConsoleConfig>& type);

    bool EnableDebugConsole() const { return EnablesConsoleIn(Application::IsDevelopmentBuild); }

    /// The same for a build that is or is not for development. The game never runs inside an editor.
    bool EnablesConsoleIn(bool isDevelopmentBuild) const {
        return (_isAutoEnableIfDebugBuild && isDevelopmentBuild) || _enableDebugConsole;
    }

private:
    bool _enableDebugConsole = false;
    bool _isAutoEnableIfDebugBuild = true;
};

} // namespace fennick::console
