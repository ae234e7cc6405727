#include "presentation/PresentationTypes.h"

#include "engine/data/TypeRegistry.h"

namespace fennick::presentation {

void RegisterTypes(TypeRegistry&) {}

} // namespace fennick::presentation
