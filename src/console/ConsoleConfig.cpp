/*
 * Binds the two switches behind `EnablesConsoleIn` to the field names under which the type system
 * knows them.
 */
#include "console/ConsoleConfig.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::console {

void ConsoleConfig::Describe(TypeBuilder<ConsoleConfig>& type) {
    type.Field("_enableDebugConsole", &ConsoleConfig::_enableDebugConsole)
        .Field("_isAutoEnableIfDebugBuild", &ConsoleConfig::_isAutoEnableIfDebugBuild);
}

} // namespace fennick::console
