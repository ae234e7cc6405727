#pragma once

#include "foundation/objects/IterationFilter.h"
#include "sandbox/weapons/SimpleProjectile.h"

#include <optional>

namespace fennick::sandbox {

/// A bolt that strikes each enemy once and then turns to the nearest living enemy that it has not struck, while
/// one stands near enough and it has ricochets left. It ends with the strike after its last ricochet.
class LightingProjectile final : public SimpleProjectile {
public:
    static void Describe(TypeBuilder<LightingProjectile>& type);

    void InitLighting(int ricochetCount) { _currentRicochetCount = ricochetCount; }

    int RicochetsLeft() const { return _currentRicochetCount; }

    /// Whether it has struck that one.
    bool HasStruck(Damageable& damageable) const;

private:
    void OnEnterToTarget(Damageable& damageable) override;
    void Ricochet();
    void OnDebugDraw(DebugDraw& draw) override;

    std::shared_ptr<foundation::ComponentSet<Damageable>> _collidedEnemys =
        std::make_shared<foundation::ComponentSet<Damageable>>();
    int _currentRicochetCount = 0;
    std::optional<foundation::IterationFilter<Damageable>> _filter;
    Vector3 _dir;
    Vector3 _pos;
};

} // namespace fennick::sandbox
