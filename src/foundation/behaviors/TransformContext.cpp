/*
 * Resolves the transform under which new objects go. The global provider records itself in a
 * shared static handle when it is created, and the router reads that handle on each call, so it
 * follows a later provider and keeps no root of its own.
 */
#include "foundation/behaviors/TransformContext.h"

#include "engine/data/References.h"

namespace fennick::foundation {

namespace {

constexpr const char* ContextNamespace = "Corvane.Common.Runtime.Api.Context";

} // namespace

void LocalTransformContextProvider::Describe(TypeBuilder<LocalTransformContextProvider>& type) {
    type.Namespace(ContextNamespace);
}

void GlobalTransformContextProvider::Describe(TypeBuilder<GlobalTransformContextProvider>& type) {
    type.Namespace(ContextNamespace)
        .Field("Root", &GlobalTransformContextProvider::_root)
        .Operation("Reset", &GlobalTransformContextProvider::Reset);
}

// Overwrites any earlier provider, so the order of creation decides whose root the router gives.
void GlobalTransformContextProvider::OnCreate() {
    *_instance = this;
    if (!_root) {
        Reset();
    }
}

void GlobalTransformContextRouter::Describe(TypeBuilder<GlobalTransformContextRouter>& type) {
    type.Namespace(ContextNamespace);
}

Handle<Transform> GlobalTransformContextRouter::Root() const {
    const auto provider = GlobalTransformContextProvider::Instance();
    return provider ? provider->Root() : nullptr;
}

} // namespace fennick::foundation
