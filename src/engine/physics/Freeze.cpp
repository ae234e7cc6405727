/*
 * Converts a set of frozen axes from and to a list of names.
 */
#include "engine/physics/Freeze.h"

#include "engine/data/Codec.h"

namespace fennick::inline engine {

void Codec<Freeze>::Read(Freeze& freeze, const DataReader& data) {
    // Cleared first, so an empty list freezes nothing.
    freeze = Freeze::None;
    for (const DataReader& item : data.Items()) {
        const auto axes = ParseEnum<Freeze>(item.Text());
        if (!axes) {
            item.Expected("All, Position or Rotation, the last two with or without X, Y or Z");
        }
        freeze = freeze | *axes;
    }
}

void Codec<Freeze>::Write(Freeze freeze, const DataWriter& data) {
    data.BeginList();
    // Only single axes are written: `Position`, 7, becomes three names, which read back as 1 | 2 |
    // 4 = 7.
    for (const Freeze axis : {Freeze::PositionX, Freeze::PositionY, Freeze::PositionZ, Freeze::RotationX,
                              Freeze::RotationY, Freeze::RotationZ}) {
        if (Includes(freeze, axis)) {
            data.Item().Text(EnumName(axis));
        }
    }
}

} // namespace fennick::inline engine
