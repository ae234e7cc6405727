#pragma once

#include "engine/core/Delegate.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "foundation/objects/InterfaceReference.h"
#include "presentation/sound/SoundEntry.h"
#include "presentation/sound/SoundFactory.h"

#include <map>
#include <optional>

namespace fennick::presentation {

/// What plays keyed sounds. `SoundPlayer` hands the rest of the game's requests to one.
class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;

    virtual void PlayFx(const std::string& key) = 0;

    /// `endAction` comes when the sound has ended, or at once when nothing plays.
    virtual void PlayFx(const std::string& key, Callback endAction) = 0;

    /// Unless the same clip of that key still sounds.
    virtual void PlayUnplayedFx(const std::string& key) = 0;

    /// Never the clip that this key played last, even in an earlier run.
    virtual void PlayNonRepeatingFx(const std::string& key) = 0;

    /// Unless the key's loop already runs.
    virtual void PlayLoopFx(const std::string& key) = 0;
    virtual void StopLoop(const std::string& key) = 0;

    /// One of the key's entries, at random.
    virtual std::optional<SoundEntry> GetRandomSound(const std::string& soundName) = 0;
};

/// Serves sound requests from its library, each on a new copy of its template.
class SoundSystem final : public Component, public ISoundSystem {
public:
    static void Describe(TypeBuilder<SoundSystem>& type);

    SoundSystem();

    void PlayFx(const std::string& key) override;
    void PlayFx(const std::string& key, Callback endAction) override;
    void PlayUnplayedFx(const std::string& key) override;
    void PlayNonRepeatingFx(const std::string& key) override;
    void PlayLoopFx(const std::string& key) override;

    /// Not written yet: it throws.
    void PlayLoopFx(Asset<SoundClip> clip, const std::string& key, float volume);
    void StopLoop(const std::string& key) override;
    std::optional<SoundEntry> GetRandomSound(const std::string& soundName) override;

    bool IsInitialized() const { return _isInitialized; }

private:
    void OnCreate() override;

    Asset<SoundClip> RandomClip(const SoundEntry& entry);
    void PlaySoundFx(Asset<SoundClip> clip, float volume);
    Handle<SoundFx> PlaySoundFxReturn(Asset<SoundClip> clip, float volume);
    void PlayLoop(Asset<SoundClip> clip, const std::string& key, float volume);

    /// Forgets the sounds whose objects are gone.
    void ReformateNull();

    Routine WaitPool();
    Routine PlaySoundFxIE(Asset<SoundClip> clip, Callback endAction, float volume);

    Asset<SoundFx> _template;
    foundation::InterfaceReference<ISoundLibrary> _library;
    std::unique_ptr<ISoundFactory> _factory;
    std::map<std::string, Handle<SoundFx>, std::less<>> _playingClips;
    std::map<std::string, Handle<SoundFx>, std::less<>> _fxLoop;
    std::map<std::string, std::vector<SoundEntry>, std::less<>> _nameToSoundList;
    bool _isInitialized = false;

    // Sounds are only for show, so they draw from a source of their own and leave the game's draws alone.
    Random _random;
};

} // namespace fennick::presentation
