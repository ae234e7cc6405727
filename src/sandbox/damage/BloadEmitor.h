#pragma once

#include "engine/data/DataAsset.h"
#include "engine/scene/Component.h"
#include "sandbox/damage/Damageable.h"

namespace fennick::sandbox {

/// Spills a copy of its blood effect, at its own place and in the scene's root, for each hit that costs its
/// damageable points. The copies look after themselves.
class BloadEmitor final : public Component {
public:
    static void Describe(TypeBuilder<BloadEmitor>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Emit(int lost);

    Asset<SceneObject> _bloadTemplate;
    Handle<Damageable> _damagable;
};

} // namespace fennick::sandbox
