#pragma once

#include "engine/animation/AnimationClip.h"

namespace fennick::inline engine {

/// The events that clips have passed in this frame, in order.
using DueEvents = std::vector<const ClipEvent*>;

/// A place in a clip, moving on. Without a clip it is finished from the start.
class Playhead {
public:
    Playhead() = default;
    explicit Playhead(Asset<AnimationClip> clip, float speed = 1, float progress = 0);

    Asset<AnimationClip> Clip() const { return _clip; }

    /// Seconds into the clip.
    float Moment() const;

    /// How many of the clip's lengths have been played. It grows past 1, even for a clip that does not loop.
    float Progress() const;
    bool HasPassed(float progress) const;

    /// Every event on the way is due, however long the step.
    void Advance(float seconds, DueEvents& due);

private:
    double Length() const { return _clip ? _clip->Length() : 0; }

    Asset<AnimationClip> _clip;
    float _speed = 1;
    double _time = 0;
    /// Counts on through the laps of a loop.
    std::size_t _nextEvent = 0;
};

} // namespace fennick::inline engine
