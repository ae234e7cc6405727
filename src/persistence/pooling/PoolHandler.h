#pragma once

#include "engine/core/Static.h"
#include "persistence/pooling/ObjectPool.h"

#include <map>
#include <stdexcept>

namespace fennick::persistence {

/// The pools of the run, by key, and which pool handed out each object that is in play. Nothing is ever taken out:
/// pools outlive the scenes whose objects they hold.
class PoolHandler {
public:
    PoolHandler() = delete;

    template <class T>
    static ObjectPool<T>& AddPool(Handle<T> pooledObject, std::string poolKey, int count, Handle<Transform> parent) {
        if (_state->pools.contains(poolKey)) {
            throw std::runtime_error("ERROR, KEY SETTED, POOLED CREATE BREAK");
        }
        auto pool = std::make_unique<ObjectPool<T>>();
        pool->BaseType = &TypeOf<T>();
        pool->Initialize(parent, count, pooledObject);
        ObjectPool<T>& added = *pool;
        _state->pools.emplace(std::move(poolKey), std::move(pool));
        return added;
    }

    /// Throws `std::bad_cast` when the pool under the key holds another type.
    template <class T>
    static T& Get(std::string_view key) {
        const auto pool = _state->pools.find(key);
        if (pool == _state->pools.end()) {
            throw std::runtime_error("Pool key not found");
        }
        T& element = dynamic_cast<ObjectPool<T>&>(*pool->second).Get();
        _state->inGame[element.Owner().Id()] = pool->second.get();
        return element;
    }

    /// Throws `std::out_of_range` for an object that `Get` did not hand out, and `std::bad_cast` when its pool holds
    /// another type.
    template <class T>
    static void Return(T& value) {
        const ObjectId id = value.Owner().Id();
        auto& pool = dynamic_cast<ObjectPool<T>&>(*_state->inGame.at(id));
        _state->inGame.erase(id);
        pool.Return(value);
    }

    /// Throws `std::out_of_range` for a key that has no pool.
    template <class T>
    static void Return(std::string_view key, T& element) {
        const auto pool = _state->pools.find(key);
        if (pool == _state->pools.end()) {
            throw std::out_of_range(fmt::format("No pool has the key {}", key));
        }
        auto& typed = dynamic_cast<ObjectPool<T>&>(*pool->second);
        _state->inGame.erase(element.Owner().Id());
        typed.Return(element);
    }

private:
    struct State {
        std::map<std::string, std::unique_ptr<BasePool>, std::less<>> pools;
        std::map<ObjectId, BasePool*> inGame;
    };

    static inline Static<State> _state;
};

} // namespace fennick::persistence
