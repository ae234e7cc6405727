/*
 * Keeps a clip's time as a running total that is wrapped or clamped only when read, so that laps
 * and events can both be counted from it.
 */
#include "engine/animation/Playhead.h"

#include "engine/core/Time.h"

namespace fennick::inline engine {

Playhead::Playhead(Asset<AnimationClip> clip, float speed, float progress) : _clip(clip), _speed(speed) {
    if (_clip && progress > 0) {
        _time = (_clip->Loops() ? Repeat(progress, 1) : progress) * Length();
        // Counts the events before the start, so one exactly there is still due. As an index this
        // needs the events in order of time.
        _nextEvent = std::ranges::count_if(_clip->Events(),
                                           [&](const ClipEvent& event) { return !HasReached(event.time, _time); });
    }
}

float Playhead::Moment() const {
    return static_cast<float>(_clip && _clip->Loops() ? std::fmod(_time, Length()) : std::min(_time, Length()));
}

float Playhead::Progress() const {
    return Length() > 0 ? static_cast<float>(_time / Length()) : 1;
}

bool Playhead::HasPassed(float progress) const {
    return HasReached(_time, progress * Length());
}

void Playhead::Advance(float seconds, DueEvents& due) {
    _time += static_cast<double>(seconds) * _speed;
    if (!_clip || _clip->Events().empty()) {
        return;
    }
    const std::vector<ClipEvent>& events = _clip->Events();
    for (; _clip->Loops() || _nextEvent < events.size(); ++_nextEvent) {
        // With 2 events, a `_nextEvent` of 5 is the second event of lap 2, due at two lengths plus
        // its own time.
        const std::size_t lap = _nextEvent / events.size();
        const ClipEvent& event = events[_nextEvent % events.size()];
        if (!HasReached(_time, static_cast<double>(lap) * Length() + event.time)) {
            break;
        }
        due.push_back(&event);
    }
}

} // namespace fennick::inline engine
