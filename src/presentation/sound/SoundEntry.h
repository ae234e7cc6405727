#pragma once

#include "engine/audio/SoundClip.h"

#include <string>
#include <vector>

namespace fennick::presentation {

/// One row of a sound library: a key, how loud it plays, and the clips that may sound for it.
class SoundEntry {
public:
    static constexpr float DefaultVolume = 0.3f;

    static void Describe(TypeBuilder<SoundEntry>& type);

    SoundEntry() = default;
    explicit SoundEntry(std::string key, float volume = DefaultVolume, std::vector<Asset<SoundClip>> clips = {})
        : _key(std::move(key)), _volume(volume), _clips(std::move(clips)) {}

    const std::string& Key() const { return _key; }

    /// The audio source's volume, 0 to 1.
    float Volume() const { return _volume; }

    /// One is picked at random for each play.
    const std::vector<Asset<SoundClip>>& Clips() const { return _clips; }

    bool IsValid() const { return !_key.empty(); }

private:
    std::string _key;
    float _volume = DefaultVolume;
    std::vector<Asset<SoundClip>> _clips;
};

/// Where the sound system finds its keyed sounds.
class ISoundLibrary {
public:
    virtual ~ISoundLibrary() = default;

    /// In the library's order.
    virtual const std::vector<SoundEntry>& GetAllSound() const = 0;
};

} // namespace fennick::presentation
