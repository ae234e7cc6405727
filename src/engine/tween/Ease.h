#pragma once

namespace fennick::inline engine {

/// How a change is paced. `In` starts gently, `Out` ends gently, and `InOut` does both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

/// How far the change has come when `t` of its time has passed: exactly 0 up to `t` = 0 and exactly 1 from `t` = 1.
/// In between, `Back` and `Elastic` leave that range.
float Eased(Ease ease, float t);

} // namespace fennick::inline engine
