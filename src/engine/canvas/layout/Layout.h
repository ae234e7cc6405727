#pragma once

#include "engine/canvas/CanvasWalk.h"

namespace fennick::inline engine {

/// Base of what places its object's active children.
class Layout : public CanvasPart {
public:
    static void Describe(TypeBuilder<Layout>& type);

protected:
    template <class Visit>
    void ForEachItem(Visit&& visit) const {
        ForEachShownChild(Owner(), [&](const SceneObject& child) {
            if (const auto rect = child.Find<AnchoredRect>()) {
                visit(*rect);
            }
        });
    }

    int ItemCount() const;

    /// Its rectangle less the padding.
    Rect Inside() const { return Grown(GetRect().Area(), -_padding); }

    /// A box of that size, aligned within `area`.
    Rect Aligned(const Vector2& size, const Rect& area) const;

    /// Where the layout fits its content, takes that length and the padding along the axis.
    void FitTo(int axis, float length);

private:
    void OnEnable() override { LayOut(Owner()); }

    Vector2 _padding;
    Alignment _alignment = Alignment::Center;
    bool _fitsContent = false;
};

} // namespace fennick::inline engine
