/*
 * Asks `ConsoleConfig` once, in `OnCreate`, so switching the console on later does not spawn it;
 * without a `_parent` the copy gets a null parent.
 */
#include "console/ConsoleSpawner.h"

#include "console/ConsoleConfig.h"
#include "engine/scene/Template.h"

namespace fennick::console {

void ConsoleSpawner::Describe(TypeBuilder<ConsoleSpawner>& type) {
    type.Field("_template", &ConsoleSpawner::_template).Field("_parent", &ConsoleSpawner::_parent);
}

void ConsoleSpawner::OnCreate() {
    if (ConsoleConfig::Instance()->EnableDebugConsole()) {
        Instantiate(*_template, {.parent = _parent ? &_parent->Owner() : nullptr});
    }
}

} // namespace fennick::console
