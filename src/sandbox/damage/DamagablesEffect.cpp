/*
 * Marks the base of the hit reactions as abstract; subclasses supply `TakeDamage`.
 */
#include "sandbox/damage/DamagablesEffect.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::sandbox {

void DamagablesEffect::Describe(TypeBuilder<DamagablesEffect>& type) {
    type.Abstract();
}

} // namespace fennick::sandbox
