#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace fennick::inline engine {

/// How an image shows its fill amount.
enum class FillMethod {
    /// It does not: the image is whole.
    None,
    /// From the left.
    Horizontal,
    /// Clockwise from the top, about the centre.
    Radial360,
    /// From the left over the top, about the middle of the lower edge.
    Radial180,
};

/// A rectangle with round corners: plain, or showing a sprite, a texture or an icon.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Image() : Graphic(true) {}

    // Each of these three setters takes the place of the other two.

    Asset<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);
    Asset<Texture> GetTexture() const { return _texture; }
    void SetTexture(Asset<Texture> texture);
    const std::string& Icon() const { return _icon; }
    /// Throws `ArgumentError` when there is no icon of that name.
    void SetIcon(const std::string& name);

    /// Only the outline is drawn: a frame or a ring.
    bool IsHollow() const { return _isHollow; }

    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1; 0 for what is not a number, as when a bar's maximum is 0.
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

private:
    void Paint(CanvasPainter& painter) const override;
    void PaintIcon(CanvasPainter& painter, std::string_view name, const Rect& area, const Brush& face) const;
    void PaintSprite(CanvasPainter& painter, const RoundedBox& box, const Brush& face) const;
    void PaintShadow(CanvasPainter& painter, const RoundedBox& box) const;
    void PaintShape(CanvasPainter& painter, RoundedBox box, const Brush& face) const;
    std::optional<Cut> FillCut(const Rect& area) const;
    void ClearPicture();

    Asset<Sprite> _sprite;
    Asset<Texture> _texture;
    std::string _icon;
    float _radius = 0;
    bool _isHollow = false;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
};

} // namespace fennick::inline engine
