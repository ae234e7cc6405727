#pragma once

#include <vector>

namespace fennick::inline engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes of the curve as it arrives at the key and as it leaves.
    float inSlope = 0;
    float outSlope = 0;
};

/// What a curve does before its first key and after its last.
enum class CurveWrap { Clamp, Loop, PingPong };

/// A value over time, drawn through keys.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys, CurveWrap wrap = CurveWrap::Clamp);

    static Curve Constant(float value);
    static Curve Linear(float fromTime, float from, float toTime, float to);
    static Curve EaseInOut(float fromTime, float from, float toTime, float to);

    /// In order of time.
    const std::vector<CurveKey>& Keys() const { return _keys; }
    CurveWrap Wrap() const { return _wrap; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> _keys;
    CurveWrap _wrap = CurveWrap::Clamp;
};

} // namespace fennick::inline engine
