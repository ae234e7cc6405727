#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoad.h"

#include <deque>

namespace fennick::inline engine {

/// The loaded scenes and everything in them. A scene is named by its resource path or, if the project lists it, by
/// the last part of that.
class World : public Service<World> {
public:
    World();

    /// In the order they were loaded.
    std::vector<Handle<Scene>> Scenes() const;
    Handle<Scene> FindScene(std::string_view name) const;
    bool CanLoad(std::string_view scene) const;

    /// Where new roots go. It is the first scene loaded until another is chosen, and before that, the place for what
    /// is kept across loads.
    Scene& ActiveScene() const;
    void SetActiveScene(Scene& scene) { _active = scene; }

    /// Adds a scene at once. Throws a `DataError`, and adds nothing, if it is missing or faulty.
    Scene& Load(std::string_view scene);

    /// Loads a scene over the next frames, after any that were asked for earlier. A failure is logged.
    /// `onLoaded` runs once its objects have been created, and before their first frame.
    std::shared_ptr<const SceneLoad> LoadAsync(std::string_view scene, LoadMode mode,
                                               SceneLoad::Listener onLoaded = {});

    /// Lets the object outlive its scene. It becomes a root if it was not one.
    void KeepAcrossLoads(SceneObject& object);

    /// A new, empty root of the active scene.
    SceneObject& Create(std::string name);

    // The look-ups pass over what is doomed. They walk every object, so keep what they find.

    Handle<SceneObject> FindRoot(std::string_view name) const;

    template <class T>
    std::vector<Handle<T>> FindAll(Search search = Search::Active) const {
        std::vector<Handle<T>> found;
        ForEach(search, [&](const SceneObject& object) {
            for (const auto& component : object.Components()) {
                if (T* match = dynamic_cast<T*>(component.get()); match && !component->IsDoomed()) {
                    found.emplace_back(match);
                }
            }
        });
        return found;
    }

    template <class T>
    Handle<T> Find(Search search = Search::Active) const {
        const auto all = FindAll<T>(search);
        return all.empty() ? Handle<T>() : all.front();
    }

    /// The objects in every scene, active or not, that are not doomed.
    std::size_t ObjectCount() const;

    /// Calls `visit` with every object, scene by scene and parents first. It must not change the hierarchy.
    void ForEach(Search search, const std::function<void(SceneObject&)>& visit) const;

private:
    friend class Engine;

    void AdvanceLoads();
    Scene& Finish(SceneLoad& load);
    void UnloadScenes();

    /// Tells every component, then destroys everything.
    void Quit();

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    Handle<Scene> _active;
    std::deque<std::shared_ptr<SceneLoad>> _loads;
};

} // namespace fennick::inline engine
