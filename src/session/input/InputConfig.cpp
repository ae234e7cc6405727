/*
 * Exposes the shared gain and the kind of control as named fields for stored configuration data.
 */
#include "session/input/InputConfig.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::session {

void InputConfig::Describe(TypeBuilder<InputConfig>& type) {
    type.Namespace("Core.Input").Field("Sensetivity", &InputConfig::_sensetivity).Field("Type", &InputConfig::_type);
}

} // namespace fennick::session
