#pragma once

#include "engine/scene/Scene.h"

namespace fennick::foundation {

/// Questions about scenes, and a load whose objects stay for good.
class SceneUtils {
public:
    SceneUtils() = delete;

    static std::vector<Handle<Scene>> GetLoadedScenes();

    /// Throws an `ArgumentError` if the project has no scene at that index.
    static std::string SceneIndexToName(int buildIndex);

    static bool SceneExists(std::string_view sceneName);
    static bool SceneIsLoaded(std::string_view sceneName);

    /// Adds the scene over the next frames, and keeps its objects across later loads.
    static void PermanentlyLoadScene(std::string_view sceneName);
    static void PermanentlyLoadScene(int sceneBuildIndex);
};

} // namespace fennick::foundation
