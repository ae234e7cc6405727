#include "persistence/pooling/AutoDestroy.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace fennick::persistence {

void AutoDestroy::Describe(TypeBuilder<AutoDestroy>& type) {
    type.Field("_delay", &AutoDestroy::_delay);
}

void AutoDestroy::OnFirstFrame() {
    StartRoutine(DestroyLater());
}

Routine AutoDestroy::DestroyLater() {
    co_await Seconds(_delay);
    Destroy(Owner());
}

void PoolableSceneObject::Describe(TypeBuilder<PoolableSceneObject>& /*type*/) {}

} // namespace fennick::persistence
