#pragma once

#include "engine/scene/Template.h"

#include <functional>

namespace fennick::persistence {

/// A pool of any component type, as `PoolHandler` keeps it.
class BasePool {
public:
    virtual ~BasePool() = default;

    /// The class of the pooled component.
    const TypeInfo* BaseType = nullptr;
};

/// Copies of a template, kept under one parent for reuse. The last one returned is handed out first, and a new copy
/// is made whenever none is idle. The pool neither activates nor deactivates them.
template <std::derived_from<Component> T>
class ObjectPool final : public BasePool {
public:
    using Callback = std::function<void(T&)>;

    /// Makes `count` idle copies at once.
    void Initialize(Handle<Transform> parent, int count, Handle<T> pooledObject, Callback perObjectCreated = {}) {
        _parent = parent;
        _count = count;
        _pooledObject = pooledObject;
        _perObjectCreated = std::move(perObjectCreated);
        for (int i = 0; i < _count; ++i) {
            _inPool.emplace_back(Create());
        }
    }

    /// A copy destroyed while it was idle, or to be destroyed at the end of the frame, is passed over.
    T& Get() {
        Handle<T> copy;
        while (!copy && !_inPool.empty()) {
            copy = _inPool.back();
            _inPool.pop_back();
            if (copy && copy->IsDoomed()) {
                copy = nullptr;
            }
        }
        T& handedOut = copy ? *copy : Create();
        std::erase_if(_inGame, [](const Handle<T>& each) { return !each; });
        _inGame.emplace_back(handedOut);
        return handedOut;
    }

    /// Does nothing with a copy that is not handed out.
    void Return(T& value) {
        const auto found = std::ranges::find(_inGame, Handle<T>(value));
        if (found == _inGame.end()) {
            return;
        }
        _inGame.erase(found);
        PutUnderParent(value);
        _inPool.emplace_back(value);
    }

    int IdleCount() const { return static_cast<int>(_inPool.size()); }
    int InGameCount() const { return static_cast<int>(_inGame.size()); }

private:
    T& Create() {
        T& copy = Instantiate(*_pooledObject);
        if (_perObjectCreated) {
            _perObjectCreated(copy);
        }
        PutUnderParent(copy);
        return copy;
    }

    void PutUnderParent(T& copy) const {
        copy.Owner().SetParent(_parent ? Handle<SceneObject>(_parent->Owner()) : Handle<SceneObject>(),
                               KeepPose::World);
    }

    Handle<Transform> _parent;
    int _count = 0;
    Handle<T> _pooledObject;
    std::vector<Handle<T>> _inGame;
    /// A stack: its back is its top.
    std::vector<Handle<T>> _inPool;
    Callback _perObjectCreated;
};

} // namespace fennick::persistence
