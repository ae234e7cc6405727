/*
 * Drives a figure from one clip at a time, with a queue behind it. Play and Queue both end in
 * Begin, which hands a new playhead to the mixer. Animate then moves the mixer on, lays its result
 * over the pose, and decides whether the queue, another lap or the end comes next. `_isPlaying`
 * ties these together: it makes Queue wait or start at once, and tells the driver whether it is
 * idle.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Log.h"

namespace fennick::inline engine {

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Base<AnimationDriver>()
        .Field("clip", &ClipPlayer::_clip)
        .Field("clips", &ClipPlayer::_clips)
        .Field("playOnEnable", &ClipPlayer::_playsOnEnable)
        .Operation("Play", [](ClipPlayer& player) { player.Play(); })
        .Operation<std::string>("Play", [](ClipPlayer& player, const std::string& name) { player.Play(name); });
}

void ClipPlayer::Play() {
    _queue.clear();
    Begin(_clip, 0);
}

void ClipPlayer::Play(std::string_view name) {
    if (const Asset<AnimationClip> clip = FindClip(name)) {
        _queue.clear();
        Begin(clip, 0);
    }
}

void ClipPlayer::Queue(std::string_view name, float fadeSeconds) {
    const Asset<AnimationClip> clip = FindClip(name);
    if (clip && _isPlaying) {
        _queue.push_back({clip, fadeSeconds});
    } else if (clip) {
        Begin(clip, fadeSeconds);
    }
}

// An entry in `_clips` wins over the main clip's own name. An entry without a clip gives an empty
// result and no warning, and the callers then change nothing.
Asset<AnimationClip> ClipPlayer::FindClip(std::string_view name) const {
    if (const auto found = _clips.find(name); found != _clips.end()) {
        return found->second;
    }
    if (_clip && _clip->Name() == name) {
        return _clip;
    }
    Log::Warning("{} has no clip \"{}\"", Label(), name);
    return {};
}

void ClipPlayer::Begin(Asset<AnimationClip> clip, float fadeSeconds) {
    _mixer.Play(Playhead(clip), fadeSeconds);
    _lapEnd = 1;
    _isPlaying = static_cast<bool>(clip);
}

void ClipPlayer::OnEnable() {
    AnimationDriver::OnEnable();
    if (_playsOnEnable && !_isPlaying) {
        Play();
    }
}

void ClipPlayer::Bind(Rig& rig) {
    if (_clip) {
        rig.Bind(Owner(), *_clip);
    }
    for (const auto& [name, clip] : _clips) {
        if (clip) {
            rig.Bind(Owner(), *clip);
        }
    }
}

void ClipPlayer::Animate(float seconds, const Rig& rig, PartPoses& pose, DueEvents& due) {
    _mixer.Advance(seconds, due);
    _mixer.Mix(rig, pose);

    const Playhead& playhead = _mixer.Current();
    if (!playhead.HasPassed(_lapEnd)) {
        return;
    }
    if (!_queue.empty()) {
        Begin(_queue.front().clip, _queue.front().fade);
        _queue.pop_front();
    } else if (playhead.Clip() && playhead.Clip()->Loops()) {
        // After a long step to progress 3.2 with `_lapEnd` at 1, the next lap end is 4. The max
        // keeps it moving on even if the floor falls short of a mark just passed.
        _lapEnd = std::max(_lapEnd, std::floor(playhead.Progress())) + 1;
    } else {
        // A clip shorter than its ease counts as playing until the ease is over, so that the
        // driver does not turn idle midway.
        _isPlaying = _mixer.IsEasing();
    }
}

void ClipPlayer::Rewind() {
    _mixer = {};
    _queue.clear();
    _isPlaying = false;
}

} // namespace fennick::inline engine
