#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <vector>

namespace fennick::inline engine {

/// The live components of one kind, for a service to step. They add themselves when enabled and need not leave.
template <class T>
class LiveList {
public:
    void Add(T& component) {
        if (std::ranges::find(_components, component.Id(), &Handle<T>::Id) == _components.end()) {
            _components.emplace_back(component);
        }
    }

    /// Calls `visit` with each that is live and not doomed, in the order they were added, and logs what it throws.
    /// One added meanwhile waits for the next round.
    template <class Visit>
    void ForEach(Visit&& visit) {
        std::erase_if(_components, [](const Handle<T>& component) { return !component || !component->IsLive(); });
        for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
            T& component = *_components[i];
            if (!component.IsLive() || component.IsDoomed()) {
                continue;
            }
            try {
                std::invoke(visit, component);
            } catch (...) {
                Log::CurrentException(component.Label());
            }
        }
    }

private:
    std::vector<Handle<T>> _components;
};

} // namespace fennick::inline engine
