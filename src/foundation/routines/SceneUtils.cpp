#include "foundation/routines/SceneUtils.h"

#include "engine/core/Application.h"
#include "engine/scene/World.h"

namespace fennick::foundation {

std::vector<Handle<Scene>> SceneUtils::GetLoadedScenes() {
    return World::Get().Scenes();
}

std::string SceneUtils::SceneIndexToName(int buildIndex) {
    const auto& scenes = Application::Get().Settings().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        throw ArgumentError(fmt::format("No scene has the build index {}", buildIndex));
    }
    return Scene::NameOf(scenes[buildIndex]);
}

bool SceneUtils::SceneExists(std::string_view sceneName) {
    return World::Get().CanLoad(sceneName);
}

bool SceneUtils::SceneIsLoaded(std::string_view sceneName) {
    return static_cast<bool>(World::Get().FindScene(sceneName));
}

void SceneUtils::PermanentlyLoadScene(std::string_view sceneName) {
    World::Get().LoadAsync(sceneName, LoadMode::Add, [](Scene& scene) {
        for (const Handle<SceneObject>& root : scene.Roots()) {
            World::Get().KeepAcrossLoads(*root);
        }
    });
}

void SceneUtils::PermanentlyLoadScene(int sceneBuildIndex) {
    PermanentlyLoadScene(SceneIndexToName(sceneBuildIndex));
}

} // namespace fennick::foundation
