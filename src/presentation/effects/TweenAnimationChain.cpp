/*
 * Chains tweens by adding each one's Play to the Completed event of the one before, then starts
 * the first.
 */
#include "presentation/effects/TweenAnimationChain.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::presentation {

void TweenAnimationChain::Describe(TypeBuilder<TweenAnimationChain>& type) {
    type.Field("Animations", &TweenAnimationChain::Animations).Operation("PlayAll", &TweenAnimationChain::PlayAll);
}

void TweenAnimationChain::PlayAll() {
    if (Animations.empty()) {
        return;
    }
    // All links are made before the first Play, so a tween that completes at once still starts its
    // successor.
    for (std::size_t i = 0; i + 1 < Animations.size(); ++i) {
        TweenPlayer& next = *Animations[i + 1];
        Animations[i]->Completed.Add({&next, &TweenPlayer::Play});
    }
    Animations.front()->Play();
}

} // namespace fennick::presentation
