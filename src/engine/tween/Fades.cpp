/*
 * Builds each fade out of `TweenValue` by giving it a way to read the value and a way to write it.
 * The calls themselves change nothing: reading and writing happen when the tween steps.
 */
#include "engine/tween/Fades.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "engine/tween/Motions.h"

namespace fennick::inline engine {

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return TweenValue(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    // The colour is read again at each step, so a change of hue made during the fade survives. The
    // clamp matters for curves that overshoot: fading from 0 to 1 with `OutBack` passes 1 on the
    // way.
    return TweenValue(
        graphic, [](const Graphic& target) { return target.GetColor().a; },
        [](Graphic& target, float alpha) { target.SetColor(target.GetColor().WithAlpha(Clamp01(alpha))); }, to,
        seconds);
}

Tween TweenAlpha(Material& material, float to, float seconds) {
    return TweenValue(
        material, [](const Material& target) { return target.color.a; },
        [](Material& target, float alpha) { target.color.a = Clamp01(alpha); }, to, seconds);
}

Tween TweenFill(Image& image, float to, float seconds) {
    return TweenValue(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

} // namespace fennick::inline engine
