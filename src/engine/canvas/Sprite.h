#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace fennick::inline engine {

class Texture;

/// A picture for an `Image`: an icon, or a part of a texture.
class Sprite final : public DataAsset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    /// An icon's name.
    std::string icon;
    Asset<Texture> texture;
    /// The part shown, in fractions of the texture from its lower left.
    Rect region = {{0, 0}, {1, 1}};
    /// The margins that do not stretch, in texels: left, bottom, right, top.
    Vector4 slices;
    float texelsPerUnit = 1;
    Color color = Color::White();
};

} // namespace fennick::inline engine
