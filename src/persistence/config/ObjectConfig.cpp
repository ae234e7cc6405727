/*
 * Finds or creates configurations by their runtime type, through one factory shared by all calls,
 * and describes their base as `DataAsset`.
 */
#include "persistence/config/ObjectConfig.h"

#include "persistence/config/ObjectConfigFactory.h"

namespace fennick::persistence {
namespace {

const ObjectConfigFactory Factory;

} // namespace

void ObjectConfig<>::Describe(TypeBuilder<ObjectConfig>& type) {
    type.Base<DataAsset>();
}

ObjectConfig<>& ObjectConfig<>::GetConfig(const TypeInfo& type) {
    return Factory.CreateAndLoad(type);
}

} // namespace fennick::persistence
