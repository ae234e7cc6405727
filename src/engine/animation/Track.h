#pragma once

#include "engine/data/Codec.h"
#include "engine/math/Vectors.h"
#include "engine/tween/Ease.h"

namespace fennick::inline engine {

struct TrackKey {
    float time = 0;
    Vector3 value;
    /// The pace of the way to this key. Without one, the way is part of a smooth line through its neighbours.
    std::optional<Ease> ease;
};

/// Three numbers over time. The smooth line never overshoots a key, so a planted foot stays on the ground.
class Track {
public:
    Track() = default;

    /// The keys must be in order of time.
    explicit Track(std::vector<TrackKey> keys) : _keys(std::move(keys)) {}

    const std::vector<TrackKey>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }

    /// Readies it to play once, setting out from `rest` if it has no key at the start.
    void PrepareOnce(const Vector3& rest);

    /// Readies it to repeat every `length` seconds, leading from its last key round to its first.
    void PrepareLoop(float length);

    Track Scaled(const Vector3& factors) const;

    /// It must have keys, and have been prepared.
    Vector3 Evaluate(float time) const;

private:
    void WorkOutSlopes();

    std::vector<TrackKey> _keys;
    std::vector<Vector3> _slopes;
    /// 0 unless it loops.
    float _period = 0;
};

/// A list of keys, `[time, x, y, z]` or `[time, all]`, each with an ease's name after it if need be; or one value to
/// hold, `[x, y, z]` or a number.
template <>
struct Codec<Track> {
    static void Read(Track& track, const DataReader& data);
    static void Write(const Track& track, const DataWriter& data);
};

} // namespace fennick::inline engine
