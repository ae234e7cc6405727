/*
 * Turns clips into local transforms for the parts of a figure. Bind resolves each path once and
 * records how the part stands. Sample then combines a clip's values with that rest in a pose, and
 * Show writes the pose to the transforms. `_parts`, `_rest` and the poses share one index, so both
 * lists must grow together and keep their order.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace fennick::inline engine {

namespace {

// A direct child wins over a deeper one. After that, the first child's whole subtree is searched
// before the second's.
Handle<SceneObject> FindBelow(const SceneObject& object, std::string_view name) {
    Handle<SceneObject> found = object.FindChild(name);
    for (int i = 0; !found && i < object.ChildCount(); ++i) {
        found = FindBelow(object.Child(i), name);
    }
    return found;
}

} // namespace

Handle<SceneObject> FindPart(SceneObject& root, std::string_view path) {
    Handle<SceneObject> part = root;
    for (bool isFirst = true; part && !path.empty(); isFirst = false) {
        const std::string_view name = path.substr(0, path.find('/'));
        // For "Arm/Hand" this drops "Arm/" and then "Hand"; the min is for the last name, which
        // has no slash after it.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name != ".") {
            // A leading "." uses up the first turn, so "./Arm" finds Arm only directly below the
            // root, while "Arm" finds it at any depth.
            part = isFirst ? FindBelow(*part, name) : part->FindChild(name);
        }
    }
    return part;
}

void Rig::Bind(SceneObject& root, const AnimationClip& clip) {
    if (std::ranges::find(_bindings, clip.Id(), &Binding::clip) != _bindings.end()) {
        return;
    }
    Binding& binding = _bindings.emplace_back(Binding{clip.Id()});
    for (const auto& [path, motion] : clip.Parts()) {
        const Handle<SceneObject> object = FindPart(root, path);
        if (!object) {
            Log::Error("{} keys the part \"{}\", which {} does not have", clip.Label(), path, root.Label());
            continue;
        }
        const std::size_t index = Include(object->GetTransform());
        // The link points at the clip's own motion, which must stay in place for as long as this
        // binding is used.
        binding.links.push_back({&motion, index});

        // Fetched only after Include, which may move the array as it grows.
        Part& part = _parts[index];
        part.moves |= !motion.position.IsEmpty();
        part.turns |= !motion.rotation.IsEmpty();
        part.scales |= !motion.scale.IsEmpty();
        if (!motion.alpha.IsEmpty()) {
            part.opacity = Opacity(*object);
            _rest[index].alpha = part.opacity.Alpha();
            if (!part.opacity) {
                Log::Error("{} fades {}, which has no canvas group or graphic", clip.Label(), object->Label());
            }
        }
    }
}

// A part that an earlier clip brought in keeps the position, rotation and scale recorded then.
std::size_t Rig::Include(Transform& transform) {
    const auto index =
        static_cast<std::size_t>(std::ranges::find(_parts, Handle(transform), &Part::transform) - _parts.begin());
    if (index == _parts.size()) {
        _parts.push_back({transform});
        _rest.push_back({transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()});
    }
    return index;
}

void Rig::Sample(const AnimationClip& clip, float time, PartPoses& pose) const {
    const auto binding = std::ranges::find(_bindings, clip.Id(), &Binding::clip);
    if (binding == _bindings.end()) {
        throw InvalidOperationError(clip.Label() + " is not bound to this figure");
    }
    // Position, rotation and scale are relative to the rest: a rest scale of 2 keyed at 0.5 gives
    // 1. Alpha replaces the rest's outright.
    for (const auto& [motion, part] : binding->links) {
        const float moment = time - motion->delay;
        if (!motion->position.IsEmpty()) {
            pose[part].position = _rest[part].position + motion->position.Evaluate(moment);
        }
        if (!motion->rotation.IsEmpty()) {
            pose[part].rotation = _rest[part].rotation * FromEuler(motion->rotation.Evaluate(moment));
        }
        if (!motion->scale.IsEmpty()) {
            pose[part].scale = _rest[part].scale * motion->scale.Evaluate(moment);
        }
        if (!motion->alpha.IsEmpty()) {
            pose[part].alpha = motion->alpha.Evaluate(moment).x;
        }
    }
}

void Rig::Show(const PartPoses& pose) const {
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const Part& part = _parts[i];
        Transform* transform = part.transform.Get();
        if (!transform) {
            continue;
        }
        if (part.moves) {
            transform->SetLocalPosition(pose[i].position);
        }
        if (part.turns) {
            transform->SetLocalRotation(pose[i].rotation);
        }
        if (part.scales) {
            transform->SetLocalScale(pose[i].scale);
        }
        part.opacity.SetAlpha(pose[i].alpha);
    }
}

} // namespace fennick::inline engine
