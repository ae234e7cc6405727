#include "presentation/PresentationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "presentation/sound/BackgroundMusic.h"
#include "presentation/sound/PlaySoundAction.h"
#include "presentation/sound/SoundConfig.h"
#include "presentation/sound/SoundFx.h"
#include "presentation/sound/SoundSystem.h"

namespace fennick::presentation {

void RegisterTypes(TypeRegistry& types) {
    types.Add<SoundConfig, SoundFx, SoundSystem, BackgroundMusic, PlaySoundAction>();
}

} // namespace fennick::presentation
