/*
 * Registers the cascade's spell as a water spell without fields of its own.
 */
#include "sandbox/weapons/watercascade/WaterCascadeData.h"

namespace fennick::sandbox {

void WaterCascadeData::Describe(TypeBuilder<WaterCascadeData>& type) {
    type.Base<WaterData>().Namespace(WaterCascadeNamespace);
}

} // namespace fennick::sandbox
