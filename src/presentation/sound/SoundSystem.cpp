/*
 * Turns a key into a playing sound. `WaitPool` groups the library's entries by key and registers
 * the system with `SoundPlayer`; until then requests play nothing. A request draws one entry for
 * its key, then one of that entry's clips, and plays it on a new copy of the template.
 * `_playingClips` and `_fxLoop` remember objects by key for the requests that must not double a
 * sound. Those objects destroy themselves, so their handles have to be checked before use.
 */
#include "presentation/sound/SoundSystem.h"

#include "engine/data/TypeBuilder.h"
#include "engine/device/KeyValueStore.h"
#include "engine/scene/SceneObject.h"
#include "foundation/guards/ThrowExtensions.h"
#include "presentation/sound/SoundFx.h"
#include "presentation/sound/SoundPlayer.h"

#include <stdexcept>

namespace fennick::presentation {

namespace {
const std::string OldSoundNamePrefix = "OldSoundName_";
const std::string NoOldSoundName = "_";
} // namespace

void SoundSystem::Describe(TypeBuilder<SoundSystem>& type) {
    // The lambdas pick the overloads that take only a key, as `PlayFx` and `PlayLoopFx` each have
    // another.
    type.Namespace("Corvane.Modules.Sound.Runtime.Core")
        .Field("_template", &SoundSystem::_template)
        .Field("_library", &SoundSystem::_library)
        .Operation<std::string>("PlayFx", [](SoundSystem& system, const std::string& key) { system.PlayFx(key); })
        .Operation<std::string>("PlayLoopFx",
                                [](SoundSystem& system, const std::string& key) { system.PlayLoopFx(key); })
        .Operation<std::string>("StopLoop", [](SoundSystem& system, const std::string& key) { system.StopLoop(key); });
}

SoundSystem::SoundSystem() : _factory(std::make_unique<SoundFactory>()) {}

void SoundSystem::OnCreate() {
    StartRoutine(WaitPool());
}

Routine SoundSystem::WaitPool() {
    for (const SoundEntry& entry : _library->GetAllSound()) {
        // A keyless entry ends the routine here, before the system registers, so one such entry
        // silences the whole library.
        foundation::ThrowIfNullOrEmptyArgument(entry.Key(), "Key");
        // Entries may share a key: two rows named "hit" give a list of two, and each request draws
        // one of them.
        _nameToSoundList[entry.Key()].push_back(entry);
    }
    SoundPlayer::Initialize(*this);
    _isInitialized = true;
    // Nothing is left to do after the wait; a `co_await` in the body is what makes this function a
    // coroutine.
    co_await NextFrame();
}

std::optional<SoundEntry> SoundSystem::GetRandomSound(const std::string& soundName) {
    if (!_isInitialized) {
        return std::nullopt;
    }
    const auto found = _nameToSoundList.find(soundName);
    if (found == _nameToSoundList.end() || found->second.empty()) {
        return std::nullopt;
    }
    const std::vector<SoundEntry>& entries = found->second;
    // With 3 entries the index must be 0, 1 or 2, so this relies on `Range` leaving out its upper
    // bound.
    return entries[_random.Range(0, static_cast<int>(entries.size()))];
}

Asset<SoundClip> SoundSystem::RandomClip(const SoundEntry& entry) {
    const auto& clips = entry.Clips();
    return clips.empty() ? Asset<SoundClip>() : clips[_random.Range(0, static_cast<int>(clips.size()))];
}

void SoundSystem::PlayFx(const std::string& key) {
    const std::optional<SoundEntry> entry = GetRandomSound(key);
    if (entry && entry->IsValid()) {
        PlaySoundFx(RandomClip(*entry), entry->Volume());
    }
}

void SoundSystem::PlayFx(const std::string& key, Callback endAction) {
    const std::optional<SoundEntry> entry = GetRandomSound(key);
    if (!entry || !entry->IsValid()) {
        endAction();
        return;
    }
    StartRoutine(PlaySoundFxIE(RandomClip(*entry), std::move(endAction), entry->Volume()));
}

// The arguments are taken by value because they must outlive the caller's frame while the routine
// waits.
Routine SoundSystem::PlaySoundFxIE(Asset<SoundClip> clip, Callback endAction, float volume) {
    const Handle<SoundFx> fx = PlaySoundFxReturn(clip, volume);
    if (fx) {
        do {
            co_await NextFrame();
        } while (fx && fx->GetAudioSource()->IsPlaying());
    }
    endAction();
}

void SoundSystem::PlayNonRepeatingFx(const std::string& key) {
    const std::optional<SoundEntry> entry = GetRandomSound(key);
    if (!entry) {
        return;
    }
    std::vector<Asset<SoundClip>> present;
    // Entries can hold empty clip slots, and the names read below need real clips.
    std::ranges::copy_if(entry->Clips(), std::back_inserter(present), [](const auto& clip) { return !!clip; });
    if (present.empty()) {
        return;
    }
    // A lone clip would be ruled out by its own stored name from the second play on, so it takes
    // the plain path and stores nothing.
    if (present.size() < 2) {
        PlayFx(key);
        return;
    }
    KeyValueStore& store = KeyValueStore::Get();
    const std::string storeKey = OldSoundNamePrefix + key;
    const std::string oldName = store.GetString(storeKey, NoOldSoundName);
    // With clips A, B and C and B stored, the draw is between A and C. If all the clips share the
    // stored name, none is left and nothing plays.
    std::erase_if(present, [&](const auto& clip) { return clip->Name() == oldName; });
    if (present.empty()) {
        return;
    }
    const Asset<SoundClip> clip = present[_random.Range(0, static_cast<int>(present.size()))];
    store.SetString(storeKey, clip->Name());
    PlaySoundFx(clip, entry->Volume());
}

void SoundSystem::PlayUnplayedFx(const std::string& key) {
    if (!_isInitialized) {
        return;
    }
    // Must come before the lookup below, which dereferences the stored handle without a test.
    ReformateNull();
    const std::optional<SoundEntry> entry = GetRandomSound(key);
    if (!entry || !entry->IsValid()) {
        return;
    }
    const Asset<SoundClip> clip = RandomClip(*entry);
    if (const auto playing = _playingClips.find(key); playing != _playingClips.end()) {
        const AudioSource& source = *playing->second->GetAudioSource();
        // Only the very clip just drawn holds the request back. If another clip of this key is
        // sounding, the new one plays over it and takes its place in the map.
        if (source.Clip() == clip && source.IsPlaying()) {
            return;
        }
    }
    _playingClips[key] = PlaySoundFxReturn(clip, entry->Volume());
}

void SoundSystem::ReformateNull() {
    // An object marked for destruction counts as gone even while its handle still holds.
    std::erase_if(_playingClips, [](const auto& pair) { return !pair.second || pair.second->IsDoomed(); });
}

void SoundSystem::PlayLoopFx(const std::string& key) {
    const std::optional<SoundEntry> entry = GetRandomSound(key);
    if (entry && entry->IsValid()) {
        PlayLoop(RandomClip(*entry), key, entry->Volume());
    }
}

void SoundSystem::PlayLoopFx(Asset<SoundClip>, const std::string&, float) {
    throw std::logic_error("PlayLoopFx with a clip is not implemented");
}

void SoundSystem::PlayLoop(Asset<SoundClip> clip, const std::string& key, float volume) {
    // With sound switched off, the loop is not started at all, so switching it on later does not
    // bring it in. A loop already running is merely muted.
    if (!_isInitialized || !SoundPlayer::SoundEnabled() || !clip || !_template) {
        return;
    }
    // A loop whose object went some other way, with its scene, say, no longer counts.
    if (const auto running = _fxLoop.find(key); running != _fxLoop.end() && running->second) {
        return;
    }
    SoundFx& fx = _factory->Create(*_template);
    fx.PlayLoop(clip, volume);
    _fxLoop[key] = fx;
}

void SoundSystem::StopLoop(const std::string& key) {
    if (const auto running = _fxLoop.find(key); running != _fxLoop.end()) {
        if (running->second) {
            running->second->StopLoop();
        }
        // The entry goes at once, whether or not the object still existed, so the key can loop
        // again straight away.
        _fxLoop.erase(running);
    }
}

void SoundSystem::PlaySoundFx(Asset<SoundClip> clip, float volume) {
    PlaySoundFxReturn(clip, volume);
}

// An empty handle means that nothing was played; `PlaySoundFxIE` then runs its callback without
// waiting.
Handle<SoundFx> SoundSystem::PlaySoundFxReturn(Asset<SoundClip> clip, float volume) {
    if (!_isInitialized || !SoundPlayer::SoundEnabled() || !clip || !_template) {
        return {};
    }
    SoundFx& fx = _factory->Create(*_template);
    fx.Play(clip, volume);
    return fx;
}

} // namespace fennick::presentation
