#include "sandbox/weapons/lighting/LightingProjectile.h"

#include "engine/render/DebugDraw.h"
#include "foundation/objects/TransformExtensions.h"
#include "sandbox/weapons/lighting/LightingData.h"

namespace fennick::sandbox {

void LightingProjectile::Describe(TypeBuilder<LightingProjectile>& type) {
    type.Base<SimpleProjectile>()
        .Namespace(LightingNamespace)
        .Field("_currentRicochetCount", &LightingProjectile::_currentRicochetCount);
}

bool LightingProjectile::HasStruck(Damageable& damageable) const {
    return _collidedEnemys->contains(Handle<Damageable>(damageable));
}

void LightingProjectile::OnEnterToTarget(Damageable& damageable) {
    if (HasStruck(damageable)) {
        return;
    }
    DealDamage(damageable);
    _collidedEnemys->insert(damageable);
    CreateHitEffect();
    if (_currentRicochetCount <= 0) {
        // At the end of the frame: the turn below still happens, and nothing else meets it meanwhile.
        Destroy(Owner());
    }
    Ricochet();
}

void LightingProjectile::Ricochet() {
    const float reach = SpellDataAs<LightingData>().MAXDistanceToRicochet();
    if (!_filter) {
        // The next target is another living enemy than those struck: struck ones are passed by on contact.
        _filter.emplace().Ignore(_collidedEnemys).Where([](Damageable& enemy) { return enemy.IsAlive(); });
    }
    const Vector3 position = Position();
    const Handle<Damageable> next =
        foundation::FindClosed(Damageable::GetAllEnemysOfTeam(Team), position, *_filter, reach);
    if (!next) {
        return;
    }
    const Vector3 offset = next->GetTransform().Position() - position;
    _dir = Normalized(Vector3(offset.x, 0, offset.z));
    _pos = position;
    if (_dir != Vector3()) {
        GetTransform().SetRotation(LookRotation(_dir));
    }
    --_currentRicochetCount;
}

void LightingProjectile::OnDebugDraw(DebugDraw& draw) {
    draw.Ray(_pos, _dir, {0, 0, 1, 1});
}

} // namespace fennick::sandbox
