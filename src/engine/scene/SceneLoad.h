#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/HierarchyReader.h"
#include "engine/scene/Scene.h"

#include <exception>

namespace fennick::inline engine {

enum class LoadMode {
    /// Beside the scenes already loaded.
    Add,
    /// In place of them, once the new one has been read without fault.
    Replace
};

/// A scene on its way in. It takes the same few frames on every machine.
class SceneLoad {
public:
    using Listener = Delegate<void(Scene&)>;

    SceneLoad(std::string path, LoadMode mode, Listener onLoaded = {})
        : _path(std::move(path)), _mode(mode), _onLoaded(std::move(onLoaded)) {}

    /// 0 to 1.
    float Progress() const;

    /// The scene's objects have been created, or the load has failed.
    bool IsDone() const { return _isDone; }

    /// The scene, once the load is done. Throws what made it fail.
    Scene& Result() const;

private:
    friend class World;

    /// Does a share of the reading, and returns whether all is read.
    bool Advance();

    std::string _path;
    LoadMode _mode;
    Listener _onLoaded;
    HierarchyReader _reader;
    std::unique_ptr<SceneObject> _holder;
    Handle<Scene> _scene;
    std::exception_ptr _error;
    bool _isDone = false;
};

} // namespace fennick::inline engine
