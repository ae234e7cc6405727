#pragma once

#include "engine/animation/AnimationDriver.h"
#include "engine/animation/ClipMixer.h"

#include <deque>

namespace fennick::inline engine {

/// Plays a clip whenever it is enabled, and others by name when asked. A finished clip leaves its last pose.
class ClipPlayer final : public AnimationDriver {
public:
    static constexpr float DefaultFade = 0.3f;

    static void Describe(TypeBuilder<ClipPlayer>& type);

    Asset<AnimationClip> Clip() const { return _clip; }
    bool IsPlaying() const { return _isPlaying; }

    // A name is one of "clips", or the main clip's own. An unknown one is logged, and changes nothing.

    /// From the start, dropping whatever is queued.
    void Play();
    void Play(std::string_view name);

    /// Fades to that clip once those before it have finished; a looping one counts as finished at the end of its lap.
    void Queue(std::string_view name, float fadeSeconds = DefaultFade);

private:
    struct Queued {
        Asset<AnimationClip> clip;
        float fade = 0;
    };

    void OnEnable() override;
    void Bind(Rig& rig) override;
    bool IsIdle() const override { return !_isPlaying; }
    void Animate(float seconds, const Rig& rig, PartPoses& pose, DueEvents& due) override;
    void Rewind() override;

    Asset<AnimationClip> FindClip(std::string_view name) const;
    void Begin(Asset<AnimationClip> clip, float fadeSeconds);

    Asset<AnimationClip> _clip;
    std::map<std::string, Asset<AnimationClip>, std::less<>> _clips;
    bool _playsOnEnable = true;

    ClipMixer _mixer;
    std::deque<Queued> _queue;
    /// The progress at which the current clip gives way to the queue.
    float _lapEnd = 1;
    bool _isPlaying = false;
};

} // namespace fennick::inline engine
