/*
 * Builds a small gradient texture at run time and shows it on an image, directly or through a
 * sprite. Both components create their assets on the first frame from the colours set by then,
 * hold on to them, and unload them on destruction. Later changes to the colours do not show, since
 * nothing here rebuilds the texture.
 */
#include "foundation/construction/GradientColorize.h"

#include "engine/data/Assets.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace fennick::foundation {

namespace {

template <class T>
void Unload(Asset<T>& asset) {
    // The component may be destroyed before its first frame, when nothing has been created yet.
    if (asset) {
        Assets::Get().Unload(*asset);
    }
}

} // namespace

Texture& CreateGradientTexture(const Color& leftDown, const Color& leftUp, const Color& rightDown,
                               const Color& rightUp) {
    Texture& texture = Assets::Get().Create<Texture>("Gradient");
    texture.Reset({2, 2});
    // x picks left or right and y picks down or up, so (0, 1) is the upper left corner.
    texture.SetPixel({0, 0}, leftDown);
    texture.SetPixel({0, 1}, leftUp);
    texture.SetPixel({1, 0}, rightDown);
    texture.SetPixel({1, 1}, rightUp);
    return texture;
}

void GradientColorize::Describe(TypeBuilder<GradientColorize>& type) {
    type.Namespace("Corvane.Modules.Utils.GradientColorize")
        .Field("BackgroundRawImage", &GradientColorize::_backgroundRawImage)
        .Field("LeftDownColor", &GradientColorize::_leftDownColor)
        .Field("LeftUpColor", &GradientColorize::_leftUpColor)
        .Field("RightDownColor", &GradientColorize::_rightDownColor)
        .Field("RightUpColor", &GradientColorize::_rightUpColor);
}

void GradientColorize::OnFirstFrame() {
    _texture2d = &CreateGradientTexture(_leftDownColor, _leftUpColor, _rightDownColor, _rightUpColor);
    // The image has to be set by the time this runs.
    _backgroundRawImage->SetTexture(_texture2d);
}

void GradientColorize::OnDestroy() {
    Unload(_texture2d);
}

void GradientColorizeSprite::Describe(TypeBuilder<GradientColorizeSprite>& type) {
    type.Namespace("Corvane.Modules.Utils.GradientColorize")
        .Field("BackgroundImage", &GradientColorizeSprite::_backgroundImage)
        .Field("LeftDownColor", &GradientColorizeSprite::_leftDownColor)
        .Field("LeftUpColor", &GradientColorizeSprite::_leftUpColor)
        .Field("RightDownColor", &GradientColorizeSprite::_rightDownColor)
        .Field("RightUpColor", &GradientColorizeSprite::_rightUpColor);
}

void GradientColorizeSprite::OnFirstFrame() {
    _texture2d = &CreateGradientTexture(_leftDownColor, _leftUpColor, _rightDownColor, _rightUpColor);
    Sprite& sprite = Assets::Get().Create<Sprite>("Gradient");
    sprite.texture = _texture2d;
    sprite.region = {{0, 0}, {1, 1}};
    // Kept so that OnDestroy can unload the sprite as well as the texture.
    _sprite = &sprite;
    _backgroundImage->SetSprite(_sprite);
}

void GradientColorizeSprite::OnDestroy() {
    // The sprite goes first because it refers to the texture.
    Unload(_sprite);
    Unload(_texture2d);
}

} // namespace fennick::foundation
