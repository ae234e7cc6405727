/*
 * Draws a value through keys sorted by time: the factories choose keys and slopes, and evaluation
 * wraps the time if asked, then blends between the two keys around it. Its binary search relies on
 * the constructor's sort.
 */
#include "engine/math/Curve.h"

#include "engine/math/Scalars.h"

namespace fennick::inline engine {

Curve::Curve(std::vector<CurveKey> keys, CurveWrap wrap) : _keys(std::move(keys)), _wrap(wrap) {
    // Stable, so keys that share a time keep their given order and make a jump: the last of them
    // holds from that time on.
    std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float value) {
    return Curve({{0, value}});
}

Curve Curve::Linear(float fromTime, float from, float toTime, float to) {
    const float slope = fromTime == toTime ? 0 : (to - from) / (toTime - fromTime);
    return Curve({{fromTime, from, slope, slope}, {toTime, to, slope, slope}});
}

Curve Curve::EaseInOut(float fromTime, float from, float toTime, float to) {
    return Curve({{fromTime, from}, {toTime, to}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    if (_wrap != CurveWrap::Clamp) {
        const float start = _keys.front().time;
        const float length = _keys.back().time - start;
        time = start + (_wrap == CurveWrap::Loop ? Repeat(time - start, length) : PingPong(time - start, length));
    }

    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin() || next == _keys.end()) {
        return next == _keys.begin() ? _keys.front().value : _keys.back().value;
    }

    // A cubic Hermite segment.
    const CurveKey& from = *(next - 1);
    // Above 0 even where keys share a time, as from.time <= time < next->time.
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // With both slopes 0 and values 0 to 1, t = 0.25 gives 0.0625 * 2.5, about 0.156.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           (from.outSlope * u - next->inSlope * t) * t * u * span;
}

} // namespace fennick::inline engine
