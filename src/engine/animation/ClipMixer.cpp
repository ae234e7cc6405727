/*
 * Mixes the clip being played with one that may be fading in, over a pose passed in. `CrossFade`
 * keeps both moving, while `Play` switches at once and eases out of the last mixed pose, held
 * still. `Advance` comes before `Mix` in a frame, and `Mix` stores the pose that a later `Play`
 * starts from.
 */
#include "engine/animation/ClipMixer.h"

#include "engine/core/Time.h"

namespace fennick::inline engine {

namespace {

void Sample(const Rig& rig, const Playhead& playhead, PartPoses& pose) {
    if (const Asset<AnimationClip> clip = playhead.Clip()) {
        rig.Sample(*clip, playhead.Moment(), pose);
    }
}

} // namespace

bool ClipMixer::Fade::IsOver() const {
    return HasReached(elapsed, duration);
}

float ClipMixer::Fade::Weight() const {
    return Eased(Ease::InOutSine, elapsed / duration);
}

void ClipMixer::Play(const Playhead& playhead, float easeSeconds) {
    _current = playhead;
    _next.reset();
    _easedFrom = _lastPose;
    // Before the first `Mix` there is no pose to ease from.
    _ease = {_lastPose.empty() ? 0 : easeSeconds};
}

void ClipMixer::CrossFade(const Playhead& playhead, float seconds) {
    if (seconds > 0 && !_lastPose.empty()) {
        _next = playhead;
        _crossFade = {seconds};
    } else {
        Play(playhead, 0);
    }
}

void ClipMixer::Advance(float seconds, DueEvents& due) {
    _ease.elapsed += seconds;
    if (!_next) {
        _current.Advance(seconds, due);
        return;
    }
    // The old clip gets only what is left of the fade: with 0.05 seconds left, a frame of 0.2
    // moves it by 0.05 and the new one by 0.2.
    _current.Advance(std::min(seconds, _crossFade.duration - _crossFade.elapsed), due);
    _next->Advance(seconds, due);
    _crossFade.elapsed += seconds;
    if (_crossFade.IsOver()) {
        _current = *_next;
        _next.reset();
    }
}

void ClipMixer::Mix(const Rig& rig, PartPoses& pose) {
    if (_next) {
        // Copied before `pose` is sampled into, so that both clips lie over the same base.
        _nextPose = pose;
        Sample(rig, *_next, _nextPose);
    }
    Sample(rig, _current, pose);
    if (_next) {
        BlendTowards(pose, _nextPose, _crossFade.Weight());
    }
    if (IsEasing()) {
        BlendTowards(pose, _easedFrom, 1 - _ease.Weight());
    }
    _lastPose = pose;
}

} // namespace fennick::inline engine
