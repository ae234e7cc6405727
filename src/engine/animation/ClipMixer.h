#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/Rig.h"

namespace fennick::inline engine {

/// Plays one clip after another, and hides the joins.
class ClipMixer {
public:
    const Playhead& Current() const { return _current; }

    /// What a cross-fade is leading to. It becomes the current one when the fade ends.
    const std::optional<Playhead>& Next() const { return _next; }

    /// Makes it the current one at once. Only the pose takes `easeSeconds` to get there from where it was.
    void Play(const Playhead& playhead, float easeSeconds);

    /// Plays both for that long. There must be no cross-fade under way.
    void CrossFade(const Playhead& playhead, float seconds);

    void Advance(float seconds, DueEvents& due);

    /// Lays what is playing over `pose`. What it does not key shows through.
    void Mix(const Rig& rig, PartPoses& pose);

    bool IsEasing() const { return !_ease.IsOver(); }

private:
    struct Fade {
        bool IsOver() const;
        float Weight() const;

        float duration = 0;
        float elapsed = 0;
    };

    Playhead _current;
    std::optional<Playhead> _next;
    Fade _crossFade;
    Fade _ease;

    PartPoses _lastPose;
    PartPoses _easedFrom;
    PartPoses _nextPose;
};

} // namespace fennick::inline engine
