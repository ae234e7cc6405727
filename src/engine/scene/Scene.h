#pragma once

#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

/// A loaded scene: the objects that are unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string path) : _path(std::move(path)) {}

    /// The last part of a scene's resource path.
    static std::string NameOf(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

    std::string Name() const { return NameOf(_path); }

    /// Its place in the project's list of scenes, or -1.
    int BuildIndex() const;

    /// Its objects are being destroyed, and whatever is added goes with them without ever coming to life.
    bool IsUnloading() const { return _isUnloading; }

    std::vector<Handle<SceneObject>> Roots() const;

    /// The game time at which its objects came to life; 0 for the place of what is kept across loads.
    double LoadedAt() const { return _loadedAt; }

    /// Takes in a dormant object, under `parent` if there is one. `place` runs before its hooks do.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, Handle<SceneObject> parent = {},
                       const std::function<void(Transform&)>& place = {});

private:
    friend class SceneObject;
    friend class World;

    /// Makes the children of `holder` roots of this scene. They come to life together.
    void AdoptChildren(SceneObject& holder);

    /// Takes over a root of another scene.
    void TakeOver(SceneObject& root);
    void BeginUnloading();

    std::string _path;
    SceneObject::List _roots;
    bool _isUnloading = false;
    double _loadedAt = 0;
};

} // namespace fennick::inline engine
