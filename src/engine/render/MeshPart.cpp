/*
 * Reads and writes the parts of a mesh and refuses values that the shape builder and the baker
 * cannot work with. The checks run once a part's fields are all read.
 */
#include "engine/render/MeshPart.h"

#include "engine/render/Mesh.h"

namespace fennick::inline engine {

void Codec<PartColor>::Read(PartColor& color, const DataReader& data) {
    // A leading '#' marks a colour value, so a palette name cannot start with one.
    const bool isName = data.IsText() && !data.Text().starts_with('#');
    color = isName ? PartColor{.name = data.Text()} : PartColor{.color = data.As<Color>()};
}

void Codec<PartColor>::Write(const PartColor& color, const DataWriter& data) {
    color.name.empty() ? data.Write(color.color) : data.Write(color.name);
}

void MeshPart::Describe(TypeBuilder<MeshPart>& type) {
    type.Field("shape", &MeshPart::shape)
        .Field("mesh", &MeshPart::mesh)
        .Field("size", &MeshPart::size)
        .Field("position", &MeshPart::position)
        .Field("rotation", &MeshPart::rotation)
        .Field("color", &MeshPart::color)
        .Field("footColor", &MeshPart::footColor)
        .Field("slot", &MeshPart::slot)
        .Field("bevel", &MeshPart::bevel)
        .Field("taper", &MeshPart::taper)
        .Field("segments", &MeshPart::segments)
        .Field("smooth", &MeshPart::isSmooth)
        .Field("repeat", &MeshPart::repeat)
        .Field("step", &MeshPart::step)
        .Field("mirror", &MeshPart::isMirrored)
        .AfterRead([](MeshPart& part) {
            // Comparing a vector with its absolute value tests all its axes at once, and refuses
            // NaN, which equals nothing.
            Expect(part.size == glm::abs(part.size) && part.taper == glm::abs(part.taper) && part.bevel >= 0,
                   "a size, taper and bevel that are not negative");
            Expect(part.segments >= 0 && part.segments <= 64, "at most 64 segments");
            Expect(part.slot >= 0 && part.slot < 8, "a slot from 0 to 7");
            // The upper limit keeps the product of the three, at most 16,777,216, within an `int`.
            Expect(part.repeat == glm::clamp(part.repeat, 1, 256), "a repeat from 1 to 256 along each axis");
            // A mesh has no vertices until its own parts are baked, so one that is still being
            // read is caught here.
            Expect(!part.mesh || !part.mesh->Vertices().empty(), "a mesh that has parts and does not hold itself");
        });
}

} // namespace fennick::inline engine
