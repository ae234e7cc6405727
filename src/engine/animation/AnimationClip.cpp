/*
 * Describes the data of a clip and, once it has been read, makes it ready to play. `Prepare` does
 * this in a fixed order: it sorts the events, fills in mirrored tracks, settles the length and
 * then prepares each track. Mirrored tracks must exist before the last moment is measured, and the
 * length must be final before looping tracks are fitted to it.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/data/TypeBuilder.h"

namespace fennick::inline engine {

namespace {

struct Channel {
    Track PartMotion::* track;
    Vector3 rest;
    Vector3 mirror;
};

// The rest values change nothing: 0 where a track adds, 1 where it multiplies. Mirroring flips x,
// so a position of (2, 1, 0) becomes (-2, 1, 0), and a rotation of (10, 20, 30) becomes (10, -20,
// -30).
constexpr std::array<Channel, 4> Channels = {{{&PartMotion::position, Vector3(0), {-1, 1, 1}},
                                              {&PartMotion::rotation, Vector3(0), {1, -1, -1}},
                                              {&PartMotion::scale, Vector3(1), Vector3(1)},
                                              {&PartMotion::alpha, Vector3(1), Vector3(1)}}};

} // namespace

void PartMotion::Describe(TypeBuilder<PartMotion>& type) {
    type.Field("position", &PartMotion::position)
        .Field("rotation", &PartMotion::rotation)
        .Field("scale", &PartMotion::scale)
        .Field("alpha", &PartMotion::alpha)
        .Field("mirrors", &PartMotion::mirrors)
        .Field("delay", &PartMotion::delay);
}

void ClipEvent::Describe(TypeBuilder<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time)
        .Field("operation", &ClipEvent::operation)
        .Field("target", &ClipEvent::target)
        .AfterRead([](const ClipEvent& event) {
            Expect(event.time >= 0 && !event.operation.empty(), "an operation, and a time of 0 or more");
        });
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::_length)
        .Field("loop", &AnimationClip::_loops)
        .Field("parts", &AnimationClip::_parts)
        .Field("events", &AnimationClip::_events)
        .AfterRead(&AnimationClip::Prepare);
}

void AnimationClip::Prepare() {
    // Stable, so that events at the same time keep the order of the data. `LastMoment` relies on
    // the latest being at the back.
    std::ranges::stable_sort(_events, {}, &ClipEvent::time);
    for (auto& [path, part] : _parts) {
        Mirror(part);
    }

    const float lastMoment = LastMoment();
    // A length of 0 means as long as the content: a last key at 1.2 and an event at 1.5 give 1.5.
    _length = _length == 0 ? lastMoment : _length;
    Expect(_length >= lastMoment || Approximately(_length, lastMoment), "a length that takes in every key and event");
    // A length that rounding left a hair short passes the check, and is raised here so that no key
    // lies beyond the end.
    _length = std::max(_length, lastMoment);

    for (auto& [path, part] : _parts) {
        for (const Channel& channel : Channels) {
            Track& track = part.*channel.track;
            Loops() ? track.PrepareLoop(_length) : track.PrepareOnce(channel.rest);
        }
    }
}

void AnimationClip::Mirror(PartMotion& part) const {
    if (part.mirrors.empty()) {
        return;
    }
    const auto original = _parts.find(part.mirrors);
    // Without chains, the order in which the map visits the parts does not matter.
    Expect(original != _parts.end() && original->second.mirrors.empty(),
           '"' + part.mirrors + "\" to be a part of this clip that mirrors no other");
    for (const Channel& channel : Channels) {
        // A part's own keys win, channel by channel. Its delay is not taken from the original.
        if ((part.*channel.track).IsEmpty()) {
            part.*channel.track = (original->second.*channel.track).Scaled(channel.mirror);
        }
    }
}

float AnimationClip::LastMoment() const {
    float last = _events.empty() ? 0 : _events.back().time;
    for (const auto& [path, part] : _parts) {
        for (const Channel& channel : Channels) {
            if (const Track& track = part.*channel.track; !track.IsEmpty()) {
                // A delay lengthens only a clip that plays once: a key at 1 with a delay of 0.2
                // needs 1.2 seconds.
                last = std::max(last, track.Keys().back().time + (_loops ? 0 : part.delay));
            }
        }
    }
    return last;
}

} // namespace fennick::inline engine
