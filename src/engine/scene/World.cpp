/*
 * Owns the loaded scenes and one more that holds what is kept across loads. Load runs a load to
 * its end at once, while LoadAsync queues one for AdvanceLoads to take a step at a time; both pass
 * through Finish, which adds the scene and hands it the objects. Unloading marks the scenes,
 * destroys what is doomed, and only then frees them.
 */
#include "engine/scene/World.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/scene/Lifecycle.h"

namespace fennick::inline engine {
namespace {

// A name that is not listed comes back unchanged, which lets a full path through. Of two listed
// scenes with one name, the first wins.
std::string PathOf(std::string_view scene) {
    const auto& listed = Application::Get().Settings().scenes;
    const auto found = std::ranges::find(listed, scene, &Scene::NameOf);
    return found != listed.end() ? *found : std::string(scene);
}

} // namespace

World::World() : _kept(std::make_unique<Scene>("Kept across loads")) {}

std::vector<Handle<Scene>> World::Scenes() const {
    std::vector<Handle<Scene>> scenes;
    scenes.reserve(_scenes.size());
    for (const auto& scene : _scenes) {
        scenes.emplace_back(*scene);
    }
    return scenes;
}

Handle<Scene> World::FindScene(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_scenes, [&](const auto& scene) { return scene->Name() == name || scene->_path == name; });
    return found != _scenes.end() ? found->get() : nullptr;
}

bool World::CanLoad(std::string_view scene) const {
    try {
        const Document* document = Assets::Get().FindDocument(PathOf(scene));
        // Looks for "objects" without reading them, so a scene that passes may still fail to load.
        return document && DataReader(*document, ReadMode::Authored).Find("objects");
    } catch (const DataError&) {
        return false;
    }
}

Scene& World::ActiveScene() const {
    return _active ? *_active : *_kept;
}

Scene& World::Load(std::string_view scene) {
    SceneLoad load(PathOf(scene), LoadMode::Add);
    while (!load.Advance()) {
    }
    return Finish(load);
}

std::shared_ptr<const SceneLoad> World::LoadAsync(std::string_view scene, LoadMode mode, SceneLoad::Listener onLoaded) {
    return _loads.emplace_back(std::make_shared<SceneLoad>(PathOf(scene), mode, std::move(onLoaded)));
}

void World::KeepAcrossLoads(SceneObject& object) {
    object.SetParent(nullptr);
    if (!object.IsDoomed() && &*object.GetScene() != _kept.get()) {
        _kept->TakeOver(object);
    }
}

SceneObject& World::Create(std::string name) {
    return ActiveScene().Adopt(std::make_unique<SceneObject>(std::move(name)));
}

Handle<SceneObject> World::FindRoot(std::string_view name) const {
    Handle<SceneObject> found;
    // The walk cannot stop early, so later matches are ignored. The kept scene comes last, so a
    // loaded scene's root is preferred.
    ForEach(Search::All, [&](SceneObject& object) {
        if (!found && !object.Parent() && !object.IsDoomed() && object.Name() == name) {
            found = object;
        }
    });
    return found;
}

void World::ForEach(Search search, const std::function<void(SceneObject&)>& visit) const {
    const auto visitScene = [&](const Scene& scene) {
        for (const auto& root : scene._roots) {
            // Tested here because SceneObject::ForEach visits the object it is called on whatever
            // its flag.
            if (root->IsActive() || search == Search::All) {
                root->ForEach(search, visit);
            }
        }
    };
    for (const auto& scene : _scenes) {
        visitScene(*scene);
    }
    visitScene(*_kept);
}

std::size_t World::ObjectCount() const {
    std::size_t count = 0;
    ForEach(Search::All, [&](const SceneObject& object) { count += !object.IsDoomed(); });
    return count;
}

void World::AdvanceLoads() {
    if (_loads.empty()) {
        return;
    }
    SceneLoad& load = *_loads.front();
    try {
        if (!load.Advance()) {
            return;
        }
        // Set before the listener runs, so the handler below can tell a failed load from a failed
        // listener.
        load._scene = Finish(load);
        load._onLoaded(*load._scene);
    } catch (...) {
        // What the listener throws does not undo the load.
        if (!load._scene) {
            load._error = std::current_exception();
        }
        Log::CurrentException("loading the scene " + load._path);
    }
    load._isDone = true;
    load._holder.reset();
    // Done last, since the queue may hold the only share of what `load` refers to.
    _loads.pop_front();
}

Scene& World::Finish(SceneLoad& load) {
    // The old scenes go only once Advance has finished, so a failure there leaves them loaded.
    if (load._mode == LoadMode::Replace) {
        UnloadScenes();
    }
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(load._path));
    scene._loadedAt = Time::Get().Now();
    if (!_active) {
        _active = scene;
    }
    scene.AdoptChildren(*load._holder);
    return scene;
}

void World::UnloadScenes() {
    // A destruction hook could load yet another scene.
    while (!_scenes.empty()) {
        for (const auto& scene : _scenes) {
            scene->BeginUnloading();
        }
        Lifecycle::Get().DestroyDoomed();
        // A scene that a hook loaded meanwhile is not marked, so it stays for the next turn of the
        // loop.
        std::erase_if(_scenes, [](const auto& scene) { return scene->IsUnloading(); });
    }
}

void World::Quit() {
    std::vector<SceneObject*> objects;
    // Collected first, because an OnQuit hook may change the hierarchy and a visitor must not.
    ForEach(Search::All, [&](SceneObject& object) { objects.push_back(&object); });
    for (SceneObject* object : objects) {
        object->Send(&Component::OnQuit);
    }
    _kept->BeginUnloading();
    UnloadScenes();
    // UnloadScenes does nothing when no scene is loaded, so the kept scene's objects need this
    // call.
    Lifecycle::Get().DestroyDoomed();
    _loads.clear();
}

} // namespace fennick::inline engine
