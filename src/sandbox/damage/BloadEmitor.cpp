/*
 * Listens to its damageable while enabled and spawns the effect template on each loss of points.
 * Without a damageable or a template it does nothing.
 */
#include "sandbox/damage/BloadEmitor.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

namespace fennick::sandbox {

void BloadEmitor::Describe(TypeBuilder<BloadEmitor>& type) {
    type.Field("_bloadTemplate", &BloadEmitor::_bloadTemplate);
}

void BloadEmitor::OnCreate() {
    _damagable = Owner().Find<Damageable>();
}

void BloadEmitor::OnEnable() {
    if (_damagable) {
        _damagable->TakeDamage.Add({this, &BloadEmitor::Emit});
    }
}

void BloadEmitor::OnDisable() {
    if (_damagable) {
        // Names the same object and method as the `Add` in `OnEnable`, so that the pair leaves no
        // listener behind.
        _damagable->TakeDamage.Remove({this, &BloadEmitor::Emit});
    }
}

void BloadEmitor::Emit(int /*lost*/) {
    if (_bloadTemplate) {
        // The rotation is a constant, so the copy doesn't take on the emitter's own.
        Instantiate(*_bloadTemplate, {.position = GetTransform().Position(), .rotation = Quaternion(1, 0, 0, 0)});
    }
}

} // namespace fennick::sandbox
