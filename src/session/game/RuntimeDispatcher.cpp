/*
 * Creates the dispatcher's host object and gives access to the latest dispatcher through a shared
 * handle.
 */
#include "session/game/RuntimeDispatcher.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/World.h"

namespace fennick::session {

void RuntimeDispatcher::Describe(TypeBuilder<RuntimeDispatcher>& type) {
    type.Namespace("Corvane.Core.Runtime.App");
}

RuntimeDispatcher& RuntimeDispatcher::Instance() {
    if (!*_instance) {
        throw NullReferenceError("There is no runtime dispatcher");
    }
    return **_instance;
}

void RuntimeDispatcher::CreateUpdater() {
    SceneObject& host = World::Get().Create("Runtime Dispatcher");
    host.Add<RuntimeDispatcher>();
    // Without this the host would go with the next scene load, and `Instance` would throw.
    World::Get().KeepAcrossLoads(host);
}

} // namespace fennick::session
