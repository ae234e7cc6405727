#include "foundation/color/HSL.h"

#include "foundation/color/HSV.h"

namespace fennick::foundation {

namespace {

/// One channel, which is `q` about a third of the way into the turn `t` and `p` opposite.
float Hue2Rgb(float p, float q, float t) {
    return Lerp(q, p, InverseLerp(60, 120, std::abs(DeltaAngle(120, t * 360))));
}

} // namespace

HSL HSL::FromColor(const Color& color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    const float lightness = (max + min) / 2;
    if (Approximately(max, min)) {
        return {0, 0, lightness};
    }
    const float fullChroma = lightness > 0.5f ? 2 - max - min : max + min;
    return {HSV::FromColor(color).Hue() / 360, fullChroma > 0 ? (max - min) / fullChroma : 1, lightness};
}

Color HSL::ToColor() const {
    const float q = L < 0.5f ? L * (1 + S) : L + S - L * S;
    const float p = 2 * L - q;
    return {Hue2Rgb(p, q, H + 1.0f / 3), Hue2Rgb(p, q, H), Hue2Rgb(p, q, H - 1.0f / 3)};
}

} // namespace fennick::foundation
