#pragma once

#include "engine/math/Color.h"

namespace fennick::foundation {

/// A colour as hue in degrees, 0 to 360, and saturation and value, 0 to 1. Each is clamped to its range.
class HSV {
public:
    HSV() = default;
    HSV(float hue, float saturation, float value);

    /// Alpha is dropped. A grey has hue 0.
    static HSV FromColor(const Color& color);
    Color GetColor() const;

    float Hue() const { return _hue; }
    void SetHue(float hue) { _hue = std::clamp(hue, 0.0f, 360.0f); }
    float Saturation() const { return _saturation; }
    void SetSaturation(float saturation) { _saturation = Clamp01(saturation); }
    float Value() const { return _value; }
    void SetValue(float value) { _value = Clamp01(value); }

private:
    float _hue = 0;
    float _saturation = 0;
    float _value = 0;
};

} // namespace fennick::foundation
