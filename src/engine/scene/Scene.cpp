/*
 * Owns the root objects of a scene and brings dormant objects into it. An object is linked into
 * the tree first and settled afterwards, so its hooks find it in its final place. Unloading only
 * dooms the roots; Lifecycle frees them later.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Application.h"
#include "engine/scene/Lifecycle.h"

namespace fennick::inline engine {

int Scene::BuildIndex() const {
    const auto& scenes = Application::Get().Settings().scenes;
    const auto found = std::ranges::find(scenes, _path);
    return found != scenes.end() ? static_cast<int>(found - scenes.begin()) : -1;
}

std::vector<Handle<SceneObject>> Scene::Roots() const {
    std::vector<Handle<SceneObject>> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) {
        roots.emplace_back(*root);
    }
    return roots;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object, Handle<SceneObject> parent,
                          const std::function<void(Transform&)>& place) {
    SceneObject& adopted = SceneObject::Link(std::move(object), parent.Get(), this);
    if (place) {
        place(adopted.GetTransform());
    }
    if (_isUnloading) {
        Destroy(adopted);
    }
    adopted.Refresh();
    return adopted;
}

void Scene::AdoptChildren(SceneObject& holder) {
    std::vector<Component*> components;
    for (auto& child : std::exchange(holder._children, {})) {
        // Inherit only collects components, so all the children are linked before the first hook
        // runs.
        SceneObject::Link(std::move(child), nullptr, this).Inherit(components);
    }
    Lifecycle::Get().Settle(components);
}

void Scene::TakeOver(SceneObject& root) {
    // Unlink looks the object up through its old scene, so it has to happen before Link sets the
    // new one. Refresh then carries the new scene down to the children.
    SceneObject::Link(root.Unlink(), nullptr, this).Refresh();
}

void Scene::BeginUnloading() {
    // Set first, so that anything adopted from now on is doomed too.
    _isUnloading = true;
    for (const auto& root : _roots) {
        Destroy(*root);
    }
}

} // namespace fennick::inline engine
