#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/PartPoses.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Opacity.h"

namespace fennick::inline engine {

/// The object that a clip's path names: "." for `root`, or names joined by "/", of which the first may lie at any
/// depth below the root.
Handle<SceneObject> FindPart(SceneObject& root, std::string_view path);

/// The parts of one figure that some set of clips moves, and how they stood before any did. What no clip of the
/// set keys is left alone.
class Rig {
public:
    /// Takes in the parts that the clip keys, as they now stand. Logs an error for each that is missing.
    void Bind(SceneObject& root, const AnimationClip& clip);

    const PartPoses& Rest() const { return _rest; }

    /// Replaces in `pose` what the clip, which must be bound, keys.
    void Sample(const AnimationClip& clip, float time, PartPoses& pose) const;

    void Show(const PartPoses& pose) const;

private:
    struct Part {
        Handle<Transform> transform;
        /// Empty unless a clip keys it.
        Opacity opacity;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct Link {
        const PartMotion* motion;
        std::size_t part;
    };

    struct Binding {
        ObjectId clip;
        std::vector<Link> links;
    };

    std::size_t Include(Transform& transform);

    std::vector<Part> _parts;
    PartPoses _rest;
    std::vector<Binding> _bindings;
};

} // namespace fennick::inline engine
