#include "persistence/pooling/PoolInGame.h"

namespace fennick::persistence {

void PoolBehaviorBase::Describe(TypeBuilder<PoolBehaviorBase>& type) {
    type.Abstract()
        .Field("PoolKey", &PoolBehaviorBase::PoolKey)
        .Field("PoolParent", &PoolBehaviorBase::PoolParent)
        .Field("InitializeCount", &PoolBehaviorBase::InitializeCount)
        .Field("needPoolBeacon", &PoolBehaviorBase::needPoolBeacon)
        .Field("needSaveCS", &PoolBehaviorBase::needSaveCS);
}

void TransformPool::Describe(TypeBuilder<TransformPool>& type) {
    type.Base<PoolInGame<Transform>>();
}

} // namespace fennick::persistence
