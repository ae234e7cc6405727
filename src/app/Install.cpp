/*
 * Fills the shared type registry from each library in turn, then gives the engine the load hooks
 * of the three libraries that have them. `Play` runs it between building the engine and starting
 * it, since `Start` needs both in place.
 */
#include "app/Install.h"

#include "console/ConsoleTypes.h"
#include "engine/data/TypeRegistry.h"
#include "events/EventsTypes.h"
#include "foundation/FoundationTypes.h"
#include "game/GameTypes.h"
#include "meta/MetaTypes.h"
#include "navigation/NavigationTypes.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "sandbox/SandboxTypes.h"
#include "session/SessionTypes.h"
#include "ui/UiTypes.h"

namespace fennick::app {

void Install(Engine& engine) {
    // The registry is a single shared object, so the types do not belong to `engine`; only the
    // hooks below are tied to it.
    TypeRegistry& types = TypeRegistry::Get();
    foundation::RegisterTypes(types);
    events::RegisterTypes(types);
    persistence::RegisterTypes(types);
    presentation::RegisterTypes(types);
    meta::RegisterTypes(types);
    session::RegisterTypes(types);
    ui::RegisterTypes(types);
    navigation::RegisterTypes(types);
    game::RegisterTypes(types);
    sandbox::RegisterTypes(types);
    console::RegisterTypes(types);

    meta::AddLoadHooks(engine);
    session::AddLoadHooks(engine);
    presentation::AddLoadHooks(engine);
}

} // namespace fennick::app
