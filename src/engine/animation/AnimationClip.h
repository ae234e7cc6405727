#pragma once

#include "engine/animation/Track.h"
#include "engine/data/DataAsset.h"

namespace fennick::inline engine {

/// What a clip does to one part. All but alpha count from the part's rest pose, so a clip suits any figure whose
/// parts have the same names.
struct PartMotion {
    static void Describe(TypeBuilder<PartMotion>& type);

    /// Added, along the parent's axes.
    Track position;
    /// Euler angles about the part's own axes.
    Track rotation;
    /// Multiplied.
    Track scale;
    /// Of the part's canvas group or, failing that, its graphic.
    Track alpha;

    /// Another part of the clip, whose tracks this one takes with left and right swapped where it has none.
    std::string mirrors;
    /// Seconds by which its tracks run late.
    float delay = 0;
};

/// A moment at which a clip calls an operation, without an argument, of each component that has it.
struct ClipEvent {
    static void Describe(TypeBuilder<ClipEvent>& type);

    float time = 0;
    std::string operation;
    /// The part whose components are called.
    std::string target = ".";
};

/// A keyed motion of the parts of a figure.
class AnimationClip final : public DataAsset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    /// In seconds.
    float Length() const { return _length; }
    bool Loops() const { return _loops && _length > 0; }

    /// By the parts' paths.
    const std::map<std::string, PartMotion>& Parts() const { return _parts; }

    /// In order of time.
    const std::vector<ClipEvent>& Events() const { return _events; }

private:
    void Prepare();
    void Mirror(PartMotion& part) const;
    float LastMoment() const;

    float _length = 0;
    bool _loops = false;
    std::map<std::string, PartMotion> _parts;
    std::vector<ClipEvent> _events;
};

} // namespace fennick::inline engine
