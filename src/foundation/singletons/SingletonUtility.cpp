#include "foundation/singletons/SingletonUtility.h"

#include "engine/scene/World.h"

namespace fennick::foundation {

Transform& SingletonUtility::GetSingletonContainer() {
    Handle<SceneObject>& root = *_singletonRoot;
    if (!root || root->IsDoomed()) {
        World& world = World::Get();
        root = world.FindRoot(RootSingletonName);
        if (!root) {
            root = world.Create(std::string(RootSingletonName));
        }
        world.KeepAcrossLoads(*root);
    }
    return root->GetTransform();
}

Transform& SingletonUtility::GetOrCreateSingletonChildObject(std::string_view childName) {
    SceneObject& container = GetSingletonContainer().Owner();
    const Handle<SceneObject> child = container.FindChild(childName);
    return (child ? *child : container.CreateChild(std::string(childName))).GetTransform();
}

} // namespace fennick::foundation
