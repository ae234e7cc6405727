/*
 * Turns the share of a tween's time that has passed into the share of its change, mostly by
 * handing it to the matching glm easing function. The ends are settled before a curve is chosen,
 * so no curve has to be exact there. Nothing is stored between calls.
 */
#include "engine/tween/Ease.h"

#include <glm/gtx/easing.hpp>

namespace fennick::inline engine {

float Eased(Ease ease, float t) {
    // Written as a negation so that NaN, which fails every comparison, also lands here and gives
    // 0. The curves below only see values strictly between 0 and 1.
    if (!(t > 0) || t >= 1) {
        return t >= 1 ? 1 : 0;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return glm::sineEaseIn(t);
    case Ease::OutSine:
        return glm::sineEaseOut(t);
    case Ease::InOutSine:
        return glm::sineEaseInOut(t);
    case Ease::InQuad:
        return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
        return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:
        return glm::quadraticEaseInOut(t);
    case Ease::InCubic:
        return glm::cubicEaseIn(t);
    case Ease::OutCubic:
        return glm::cubicEaseOut(t);
    case Ease::InOutCubic:
        return glm::cubicEaseInOut(t);
    case Ease::InExpo:
        return glm::exponentialEaseIn(t);
    case Ease::OutExpo:
        return glm::exponentialEaseOut(t);
    case Ease::InOutExpo:
        return glm::exponentialEaseInOut(t);
    case Ease::InBack:
        return glm::backEaseIn(t);
    case Ease::OutBack:
        return glm::backEaseOut(t);
    case Ease::InOutBack:
        return glm::backEaseInOut(t);
    case Ease::InElastic:
        return glm::elasticEaseIn(t);
    case Ease::OutElastic:
        return glm::elasticEaseOut(t);
    case Ease::InOutElastic:
        return glm::elasticEaseInOut(t);
    case Ease::InBounce:
        return glm::bounceEaseIn(t);
    case Ease::OutBounce:
        return glm::bounceEaseOut(t);
    // Two half-size bounces: t = 0.25 gives half of `bounceEaseIn(0.5)`, and t = 0.75 gives 0.5
    // plus half of `bounceEaseOut(0.5)`.
    case Ease::InOutBounce:

        // glm's own runs its first half backwards.
        return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
    }
    // Reached only by a value that is none of the enumerators, which is then paced linearly.
    return t;
}

} // namespace fennick::inline engine
