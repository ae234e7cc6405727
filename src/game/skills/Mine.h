#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/render/MeshRenderer.h"
#include "meta/shop/ShopItem.h"

namespace fennick::game {

/// Lies in wait on the street and goes off under the monster, once. Anything else that steps on it only makes the
/// phone buzz.
class Mine final : public Component {
public:
    static void Describe(TypeBuilder<Mine>& type);

    bool IsExploded() const { return _isExploded; }

private:
    void OnTriggerEnter(Collider& other) override;

    Asset<meta::ShopItem> _mineItem;
    Handle<ParticleSystem> _explosionEffect;
    /// Not read.
    Handle<SphereCollider> _triggerCollider;
    std::vector<Handle<MeshRenderer>> _renderers;
    bool _isExploded = false;
};

} // namespace fennick::game
