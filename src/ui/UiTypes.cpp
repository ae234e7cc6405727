#include "ui/UiTypes.h"

#include "engine/data/TypeRegistry.h"

namespace fennick::ui {

void RegisterTypes(TypeRegistry&) {}

} // namespace fennick::ui
