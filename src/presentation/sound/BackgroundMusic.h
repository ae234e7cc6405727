#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Static.h"

namespace fennick::presentation {

/// The scene's music, which its audio source plays. It keeps quiet while music is switched off.
class BackgroundMusic final : public Component {
public:
    static void Describe(TypeBuilder<BackgroundMusic>& type);

    /// The last one created.
    static Handle<BackgroundMusic> Instance() { return *_instance; }

    Handle<AudioSource> GetAudioSource() const;

private:
    void OnCreate() override;

    static inline Static<Handle<BackgroundMusic>> _instance;
};

} // namespace fennick::presentation
