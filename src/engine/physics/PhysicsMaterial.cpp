/*
 * Ties the friction and bounciness of a surface to named data fields and checks their ranges after
 * reading.
 */
#include "engine/physics/PhysicsMaterial.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

void PhysicsMaterial::Describe(TypeBuilder<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::_friction)
        .Field("bounciness", &PhysicsMaterial::_bounciness)
        .AfterRead([](const PhysicsMaterial& material) {
            Expect(material._friction >= 0, "a friction of 0 or more");
            // A NaN fails here and above, since it compares false with any number.
            Expect(material._bounciness >= 0 && material._bounciness <= 1, "a bounciness of 0 to 1");
        });
}

} // namespace fennick::inline engine
