#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace fennick::session {

/// A host for the routines of code that has no component of its own. It outlives scene loads.
class RuntimeDispatcher final : public Component {
public:
    static void Describe(TypeBuilder<RuntimeDispatcher>& type);

    /// The one created last. Throws a `NullReferenceError` once it is gone, or before there was one.
    static RuntimeDispatcher& Instance();

    /// Makes a new host, kept across loads: the application does so before its first scene.
    static void CreateUpdater();

private:
    void OnCreate() override { *_instance = this; }

    static inline Static<Handle<RuntimeDispatcher>> _instance;
};

} // namespace fennick::session
