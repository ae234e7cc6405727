#include "presentation/PresentationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "presentation/roots/AnimatorRoot.h"
#include "presentation/roots/CanvasGroupRoot.h"
#include "presentation/roots/RootBehavior.h"
#include "presentation/roots/TransformRoot.h"
#include "presentation/sound/BackgroundMusic.h"
#include "presentation/sound/PlaySoundAction.h"
#include "presentation/sound/SoundConfig.h"
#include "presentation/sound/SoundFx.h"
#include "presentation/sound/SoundSystem.h"

namespace fennick::presentation {

void RegisterTypes(TypeRegistry& types) {
    types.Add<SoundConfig, SoundFx, SoundSystem, BackgroundMusic, PlaySoundAction>();
    types.Add<TransformRoot, CanvasGroupRoot, AnimatorRoot, LocalMoveTransformEffect, ScaleTransformEffect>();
    types.Add<AnimatedActionRouter, DelayedActionRouter, RootBehavior, RootBehaviorRouter>();
}

} // namespace fennick::presentation
