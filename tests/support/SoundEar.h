#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "presentation/sound/SoundFx.h"
#include "presentation/sound/SoundSystem.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fennick {

/// Stands in for the sound system and hears what is asked of it: the keys of effects, the loops begun and the loops
/// stopped. An effect's end comes at once.
class Ear final : public Component, public presentation::ISoundSystem {
public:
    void PlayFx(const std::string& key) override { keys.push_back(key); }
    void PlayFx(const std::string& key, Callback endAction) override {
        keys.push_back(key);
        endAction();
    }
    void PlayUnplayedFx(const std::string& key) override { keys.push_back(key); }
    void PlayNonRepeatingFx(const std::string& key) override { keys.push_back(key); }
    void PlayLoopFx(const std::string& key) override { loops.push_back(key); }
    void StopLoop(const std::string& key) override { stops.push_back(key); }
    std::optional<presentation::SoundEntry> GetRandomSound(const std::string&) override { return {}; }

    /// What was heard since the last call.
    std::vector<std::string> TakeKeys() { return std::exchange(keys, {}); }

    std::vector<std::string> keys;
    std::vector<std::string> loops;
    std::vector<std::string> stops;
};

/// A real sound system with the shipped sounds, to spawn so that what is played can be heard.
inline constexpr std::string_view ShippedSoundSystem =
    R"({"components": [{"type": "SoundSystem", "_template": "Templates/Sound/SoundFx",
                        "_library": {"asset": "Configs/SoundConfig"}}]})";

/// What each sounding effect plays, by clip name, oldest first.
inline std::vector<std::string> Sounding() {
    std::vector<std::string> names;
    for (const Handle<presentation::SoundFx>& fx : World::Get().FindAll<presentation::SoundFx>()) {
        const AudioSource& source = *fx->GetAudioSource();
        if (source.IsPlaying()) {
            names.push_back(source.Clip()->Name());
        }
    }
    return names;
}

} // namespace fennick
