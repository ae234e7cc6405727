#include "foundation/color/HSV.h"

namespace fennick::foundation {

HSV::HSV(float hue, float saturation, float value) {
    SetHue(hue);
    SetSaturation(saturation);
    SetValue(value);
}

HSV HSV::FromColor(const Color& color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    const float chroma = max - min;
    if (max == 0 || chroma == 0) {
        return {0, 0, max};
    }
    const float sector = max == color.r   ? (color.g - color.b) / chroma
                         : max == color.g ? 2 + (color.b - color.r) / chroma
                                          : 4 + (color.r - color.g) / chroma;
    return {Repeat(sector * 60, 360), chroma / max, max};
}

Color HSV::GetColor() const {
    // A channel is full within 60 degrees of its own hue, and has faded all it will by 120.
    const auto channel = [this](float ownHue) {
        return _value * (1 - _saturation * InverseLerp(60, 120, std::abs(DeltaAngle(ownHue, _hue))));
    };
    return {channel(0), channel(120), channel(240)};
}

} // namespace fennick::foundation
