/*
 * Describes how a material is read from data, and supplies two shared ones for whatever has none
 * of its own. The shared ones are handed out as const references, so a caller that wants to change
 * one takes a Copy.
 */
#include "engine/render/Material.h"

#include "engine/core/Static.h"
#include "engine/data/References.h"

namespace fennick::inline engine {
namespace {

struct PlainMaterials {
    PlainMaterials() {
        blended.blending = Blending::Translucent;
        blended.isLit = false;
    }

    Material solid;
    Material blended;
};

Static<PlainMaterials> plain;

} // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("blending", &Material::blending)
        .Field("lit", &Material::isLit)
        .Field("twoSided", &Material::isTwoSided)
        .Field("softEdge", &Material::softEdge)
        .AfterRead([](Material& material) {
            // Both ends are allowed: 0 and 1 pass, 1.2 does not.
            Expect(material.softEdge >= 0 && material.softEdge <= 1, "a softEdge from 0 to 1");
        });
}

const Material& Material::Plain() {
    return plain->solid;
}

const Material& Material::PlainBlended() {
    return plain->blended;
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>();
    // This goes by the fields given in Describe, so a new member has to be added there to be
    // copied too.
    TypeOf<Material>().CopyFields(copy.get(), this, {});
    return copy;
}

} // namespace fennick::inline engine
