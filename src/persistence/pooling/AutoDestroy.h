#pragma once

#include "engine/scene/Component.h"

namespace fennick::persistence {

/// Destroys its object a while after its first frame.
class AutoDestroy final : public Component {
public:
    static void Describe(TypeBuilder<AutoDestroy>& type);

private:
    void OnFirstFrame() override;
    Routine DestroyLater();

    /// Seconds of game time.
    float _delay = 0.4f;
};

/// Marks an object as one that may be pooled. It does nothing.
class PoolableSceneObject final : public Component {
public:
    static void Describe(TypeBuilder<PoolableSceneObject>& type);
};

} // namespace fennick::persistence
