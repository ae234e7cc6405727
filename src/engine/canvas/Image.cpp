/*
 * Draws a rectangle as an icon, a picture or a plain shape, in that order of preference. The
 * setters keep one source at a time, and a sprite may itself bring either an icon or a texture.
 * `Paint` works out the brush and the cut for the fill amount once, then hands over to the method
 * for that kind. Plain shapes treat a horizontal fill in their own way, by shortening the box.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/paint/CanvasPainter.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/render/Texture.h"

namespace fennick::inline engine {

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("texture", &Image::_texture)
        .Field("icon", &Image::_icon)
        .Field("radius", &Image::_radius)
        .Field("hollow", &Image::_isHollow)
        .Field("fill", &Image::_fillMethod)
        .Field("fillAmount", &Image::_fillAmount)
        .Operation("SetSprite", &Image::SetSprite)
        .Operation("SetIcon", &Image::SetIcon)
        .Operation("SetFillAmount", &Image::SetFillAmount)
        .AfterRead([](Image& image) { ExpectIcon(image._icon); });
}

void Image::SetSprite(Asset<Sprite> sprite) {
    ClearPicture();
    _sprite = sprite;
}

void Image::SetTexture(Asset<Texture> texture) {
    ClearPicture();
    _texture = texture;
}

void Image::SetIcon(const std::string& name) {
    // An empty name is allowed and leaves the image plain. The check comes before any change, so a
    // failed call keeps the old picture.
    if (!name.empty() && !Fonts::Get().FindIcon(name)) {
        throw ArgumentError("There is no icon named " + name);
    }
    // `ClearPicture` would not do here: `name` may be the reference that `Icon` returns, and
    // clearing `_icon` would empty it before it is assigned.
    _sprite = nullptr;
    _texture = nullptr;
    _icon = name;
}

void Image::ClearPicture() {
    _sprite = nullptr;
    _texture = nullptr;
    _icon.clear();
}

void Image::Paint(CanvasPainter& painter) const {
    const RoundedBox box = {GetRect().Area(), _radius};
    // A rectangle overlaps itself only if both its sides are above 0, so this drops empty and
    // inside-out areas. A fill of 0 has to stop here too, as `PaintShape` never makes a bar
    // narrower than its round ends.
    if (!Overlaps(box.area, box.area) || (_fillMethod != FillMethod::None && _fillAmount <= 0)) {
        return;
    }
    // The brush spans the whole area, so a half-filled bar shows half of the gradient and not all
    // of it squeezed together.
    const Brush face = FaceBrush(box.area, _sprite ? _sprite->color : Color::White());
    painter.SetCut(FillCut(box.area));
    if (const std::string& icon = _sprite ? _sprite->icon : _icon; !icon.empty()) {
        PaintIcon(painter, icon, box.area, face);
    } else if (_sprite ? _sprite->texture : _texture) {
        PaintShadow(painter, box);
        PaintSprite(painter, box, face);
        if (GetOutline().width > 0) {
            // Drawn after the picture and with a clear face, so that the rim lies on top and the
            // picture shows inside it.
            painter.DrawBox(box, Color::Clear(), GetOutline().width, Faded(GetOutline().color));
        }
    } else {
        PaintShape(painter, box, face);
    }
}

void Image::PaintIcon(CanvasPainter& painter, std::string_view name, const Rect& area, const Brush& face) const {
    Fonts& fonts = Fonts::Get();
    if (const auto code = fonts.FindIcon(name)) {
        // Moves the glyph left by half and down by the font's middle, which centres it on the
        // run's origin. The size is the shorter side, so an area of 100 by 40 gives an icon of 40.
        const PlacedGlyph glyph = {*code, {-0.5f, -fonts.Middle(Font::Icons)}};
        PaintGlyphs(painter, {Font::Icons, {&glyph, 1}, area.Center(), std::min(area.Size().x, area.Size().y)}, face);
    }
}

void Image::PaintSprite(CanvasPainter& painter, const RoundedBox& box, const Brush& face) const {
    if (!_sprite) {
        painter.DrawPicture(box, box.area, _texture.Get(), {{0, 0}, {1, 1}}, face);
        return;
    }
    // The sprite is drawn in nine pieces, with margins given in texels. Margins of 20 and 20 at 2
    // texels to the unit take 10 units each. An image only 10 wide lowers the scale from 0.5 to 10
    // / 40 = 0.25, and they take 5 each. The lower bound of 1 avoids dividing by 0 when there are
    // no margins.
    const Vector2 texels = _sprite->texture->Size();
    const Vector2 before = {_sprite->slices.x, _sprite->slices.y};
    const Vector2 after = {_sprite->slices.z, _sprite->slices.w};
    // The margins give way together when the image is too small for both.
    const Vector2 scale = glm::min(box.area.Size() / glm::max(before + after, 1.0f), 1 / _sprite->texelsPerUnit);
    const Rect &area = box.area, &region = _sprite->region;
    const std::array points = {area.min, area.min + before * scale, area.max - after * scale, area.max};
    // The region is in fractions of the texture, so the margins are divided by its size: 20 texels
    // of 200 are 0.1.
    const std::array sources = {region.min, region.min + before / texels, region.max - after / texels, region.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            // Pieces without width or height are skipped. A sprite with no margins is thus drawn
            // as its middle piece alone.
            if (Overlaps(cell(points), area)) {
                painter.DrawPicture(box, cell(points), _sprite->texture.Get(), cell(sources), face);
            }
        }
    }
}

void Image::PaintShadow(CanvasPainter& painter, const RoundedBox& box) const {
    if (const auto& shadow = Shadow()) {
        const Rect area = {box.area.min + shadow->offset, box.area.max + shadow->offset};
        const Color color = Faded(shadow->color);
        // The shadow of a hollow image is a ring as well, with a clear face and the outline's
        // width.
        painter.DrawBox({area, box.radius, shadow->blur}, _isHollow ? Color::Clear() : color,
                        _isHollow ? GetOutline().width : 0, color);
    }
}

void Image::PaintShape(CanvasPainter& painter, RoundedBox box, const Brush& face) const {
    if (_fillMethod == FillMethod::Horizontal) {
        // A bar keeps its round end, and is cut off square only once it is too short to have one.
        const Vector2 size = box.area.Size();
        // With a radius of 10, a bar of 100 by 20 has a shortest length of 20. At 0.5 the box
        // becomes 50 wide and loses its cut, so its end is round. At 0.1 the box stays 20 wide,
        // and the cut that `Paint` has set trims it at 10.
        const float shortest = std::min({2 * _radius, size.x, size.y});
        box.area.max.x = box.area.min.x + std::max(size.x * _fillAmount, shortest);
        if (size.x * _fillAmount >= shortest) {
            painter.SetCut({});
        }
    }
    // Comes after the box has been shortened, so that the shadow is as long as the bar.
    PaintShadow(painter, box);
    // A ring has no face, so there the image's colour goes to the outline.
    const Color rim = _isHollow ? GetOutline().color * GetColor() : Faded(GetOutline().color);
    painter.DrawBox(box, _isHollow ? Brush(Color::Clear()) : face, GetOutline().width, rim);
}

std::optional<Cut> Image::FillCut(const Rect& area) const {
    // A full image needs no cut.
    if (_fillAmount >= 1) {
        return {};
    }
    switch (_fillMethod) {
    case FillMethod::Horizontal:
        // An area from x = 10 to 110 filled to 0.25 is cut at x = 35.
        return Cut::LeftOf(PointIn(area, {_fillAmount, 0}));
    case FillMethod::Radial360:
        return Cut::Wedge(area.Center(), 0, 360 * _fillAmount);
    case FillMethod::Radial180:
        // Starts at the left, 90 degrees before the top, and sweeps clockwise: half full is 90
        // degrees and ends at the top.
        return Cut::Wedge(PointIn(area, {0.5f, 0}), -90, 180 * _fillAmount);
    case FillMethod::None:
        break;
    }
    return {};
}

} // namespace fennick::inline engine
