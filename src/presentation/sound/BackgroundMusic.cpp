/*
 * Registers the scene's music as the current instance and mutes its source at creation if music is
 * switched off. Later changes of the switch reach the source through
 * `SoundPlayer::SetMusicEnabled`.
 */
#include "presentation/sound/BackgroundMusic.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/SoundPlayer.h"

namespace fennick::presentation {

void BackgroundMusic::Describe(TypeBuilder<BackgroundMusic>& type) {
    type.Namespace("Corvane.Modules.Sound.Runtime.Background").Requires<AudioSource>();
}

Handle<AudioSource> BackgroundMusic::GetAudioSource() const {
    return Owner().Find<AudioSource>();
}

void BackgroundMusic::OnCreate() {
    *_instance = this;
    if (!SoundPlayer::MusicEnabled()) {
        GetAudioSource()->SetMuted(true);
    }
}

} // namespace fennick::presentation
