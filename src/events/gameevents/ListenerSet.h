#pragma once

#include "engine/core/Errors.h"
#include "engine/core/ListenerMark.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fennick::events {

/// The listeners of one channel asset, each at most once, in the order they came. A raise walks it in place: a
/// listener that registers or unregisters any of them ends the raise with an `InvalidOperationError` once it
/// returns, and the change stands.
template <class Listener>
class ListenerSet {
public:
    /// A listener already there changes nothing.
    void Add(Listener& listener) {
        if (!Contains(listener)) {
            _listeners.push_back({&listener});
            ++_version;
        }
    }

    void Remove(Listener& listener) {
        if (const auto found = std::ranges::find(_listeners, &listener, &Entry::listener); found != _listeners.end()) {
            _listeners.erase(found);
            ++_version;
        }
    }

    bool Contains(const Listener& listener) const {
        return std::ranges::find(_listeners, &listener, &Entry::listener) != _listeners.end();
    }
    std::size_t Count() const { return _listeners.size(); }

    /// A listener's exception ends the walk and reaches the caller. `name` says which channel in an error.
    template <class Function>
    void ForEach(std::string_view name, Function function) const {
        const unsigned version = _version;
        // By index, and ended by any change, so that a listener that leaves the set cannot pull the list from
        // under the walk.
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            function(*_listeners[i].listener);
            if (_version != version) {
                throw InvalidOperationError("The listeners of " + std::string(name) +
                                            " changed while it was being raised");
            }
        }
    }

private:
    struct Entry {
        Listener* listener;
        ListenerMark mark;
    };

    std::vector<Entry> _listeners;
    unsigned _version = 0;
};

} // namespace fennick::events
