#pragma once

#include "engine/canvas/Image.h"

namespace fennick::foundation {

/// Two by two texels, one to a corner; drawn stretched, they blend from corner to corner. It lives until unloaded.
Texture& CreateGradientTexture(const Color& leftDown, const Color& leftUp, const Color& rightDown,
                               const Color& rightUp);

/// Gives its image, on the first frame, a texture that blends from one colour at each corner.
class GradientColorize final : public Component {
public:
    static void Describe(TypeBuilder<GradientColorize>& type);

    /// Empty until the first frame.
    Asset<Texture> GetTexture() const { return _texture2d; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Handle<Image> _backgroundRawImage;
    Color _leftDownColor;
    Color _leftUpColor;
    Color _rightDownColor;
    Color _rightUpColor;
    Asset<Texture> _texture2d;
};

/// The same, shown through a sprite over the whole texture.
class GradientColorizeSprite final : public Component {
public:
    static void Describe(TypeBuilder<GradientColorizeSprite>& type);

    /// Empty until the first frame.
    Asset<Texture> GetTexture() const { return _texture2d; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    Handle<Image> _backgroundImage;
    Color _leftDownColor;
    Color _leftUpColor;
    Color _rightDownColor;
    Color _rightUpColor;
    Asset<Texture> _texture2d;
    Asset<Sprite> _sprite;
};

} // namespace fennick::foundation
