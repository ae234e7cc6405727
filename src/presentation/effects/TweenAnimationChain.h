#pragma once

#include "engine/tween/TweenPlayer.h"

namespace fennick::presentation {

/// Plays tweens one after another, each when the one before has completed.
class TweenAnimationChain final : public Component {
public:
    static void Describe(TypeBuilder<TweenAnimationChain>& type);

    /// Links each to the next, and plays the first. Each call links them again, so the links add up.
    void PlayAll();

private:
    std::vector<Handle<TweenPlayer>> Animations;
};

} // namespace fennick::presentation
