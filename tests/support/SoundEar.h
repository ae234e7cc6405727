#pragma once

#include "engine/scene/Component.h"
#include "presentation/sound/SoundSystem.h"

#include <string>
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

} // namespace fennick
