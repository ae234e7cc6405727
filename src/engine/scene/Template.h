#pragma once

#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

/// A dormant object, loaded from a file, to make copies of. Its components can be looked at but never run.
class Template final : public DataAsset {
public:
    explicit Template(std::unique_ptr<SceneObject> root) : _root(std::move(root)) { _root->_rootOf = this; }

    SceneObject& Root() const { return *_root; }

private:
    std::unique_ptr<SceneObject> _root;
};

/// Where a copy goes: `{.parent = Owner(), .position = point}`. Position and rotation are in the world; without
/// them the copy has the original's local pose. Without a parent it becomes a root of the active scene.
struct Placement {
    Handle<SceneObject> parent;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

/// Copies a template or a live object into a scene. The copy has the described fields of the original's components
/// and nothing else of their state. Its creation and enable hooks run, in place, before this returns.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});

inline SceneObject& Instantiate(const Template& original, const Placement& placement = {}) {
    return Instantiate(original.Root(), placement);
}

/// Copies the component's whole object, and gives the component's counterpart.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
    const auto& components = original.Owner().Components();
    const auto index = std::ranges::find(components, &original, &std::unique_ptr<Component>::get) - components.begin();
    return static_cast<T&>(*Instantiate(original.Owner(), placement).Components()[index]);
}

} // namespace fennick::inline engine
