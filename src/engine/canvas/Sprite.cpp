/*
 * Reads and writes a sprite's fields as data, with its rectangle packed into one vector of four
 * numbers, and checks the icon name and the texel density after reading.
 */
#include "engine/canvas/Sprite.h"

#include "engine/canvas/text/Fonts.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace fennick::inline engine {

// Stored as left, bottom, right, top, so the whole texture is 0, 0, 1, 1.
template <>
struct Codec<Rect> {
    static void Read(Rect& rect, const DataReader& data) {
        const auto corners = data.As<Vector4>();
        rect = {{corners.x, corners.y}, {corners.z, corners.w}};
    }

    static void Write(const Rect& rect, const DataWriter& data) { data.Write(Vector4(rect.min, rect.max)); }
};

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("icon", &Sprite::icon)
        .Field("texture", &Sprite::texture)
        .Field("region", &Sprite::region)
        .Field("slices", &Sprite::slices)
        .Field("texelsPerUnit", &Sprite::texelsPerUnit)
        .Field("color", &Sprite::color)
        .AfterRead([](Sprite& sprite) {
            ExpectIcon(sprite.icon);
            // Zero, negative numbers and NaN all fail this test.
            Expect(sprite.texelsPerUnit > 0, "texelsPerUnit above 0");
        });
}

} // namespace fennick::inline engine
