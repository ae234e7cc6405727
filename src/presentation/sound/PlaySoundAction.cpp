/*
 * Forwards a configured name to `SoundPlayer` when fired. Despite its name, `_clipName` is a
 * library key, and an empty one plays nothing.
 */
#include "presentation/sound/PlaySoundAction.h"

#include "engine/data/TypeBuilder.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::presentation {

void PlaySoundAction::Describe(TypeBuilder<PlaySoundAction>& type) {
    type.Namespace("Utils.Triggers.Actions").Base<events::ActionBase>().Field("_clipName", &PlaySoundAction::_clipName);
}

void PlaySoundAction::Fire() {
    SoundPlayer::PlaySoundFx(_clipName);
}

} // namespace fennick::presentation
