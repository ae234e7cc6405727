#include "meta/MetaTypes.h"

#include "engine/data/TypeRegistry.h"

namespace fennick::meta {

void RegisterTypes(TypeRegistry&) {}

} // namespace fennick::meta
