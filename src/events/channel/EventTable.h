#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/core/ListenerMark.h"

#include <algorithm>
#include <any>
#include <map>
#include <span>
#include <vector>

namespace fennick::events {

/// Marks the key tables, and the messages of an `EventBus`.
struct IEvent {
    IEvent() = default;
    IEvent(const IEvent&) = default;
    IEvent& operator=(const IEvent&) = default;
    virtual ~IEvent() = default;
};

/// The listeners of one signature, by key, in the order they were added.
template <class Result, class... Args>
class EventTable : public IEvent {
public:
    using Listener = Delegate<Result(Args...)>;

    void Add(std::string_view key, Listener listener) {
        List& list = _events[std::string(key)];
        std::erase_if(list.listeners, [](const auto& each) { return !each->listener; });
        list.listeners.push_back(std::make_shared<const Entry>(Entry{std::move(listener)}));
        ++list.version;
    }

    /// Removes the first equal listener, if there is one.
    void Remove(std::string_view key, const Listener& listener) {
        const auto entry = _events.find(key);
        if (entry == _events.end()) {
            return;
        }
        List& list = entry->second;
        const auto found =
            std::ranges::find_if(list.listeners, [&](const auto& each) { return each->listener == listener; });
        if (found != list.listeners.end()) {
            list.listeners.erase(found);
            ++list.version;
        }
    }

    /// A listener's exception ends the raise and reaches the caller. So does an `InvalidOperationError`, after a
    /// listener has changed this key's list; the change stands.
    void Invoke(std::string_view key, Args... args) const {
        const auto entry = _events.find(key);
        if (entry == _events.end()) {
            return;
        }
        const List& list = entry->second;
        const unsigned version = list.version;
        // By value: a listener that removes itself has to last until it returns.
        for (std::shared_ptr<const Entry> each : list.listeners) { // NOLINT(performance-for-range-copy)
            each->listener.CallKept(args...);
            if (list.version != version) {
                throw InvalidOperationError("The listeners of " + entry->first + " changed while it was being raised");
            }
        }
    }

private:
    struct Entry {
        Listener listener;
        ListenerMark mark;
    };

    struct List {
        std::vector<std::shared_ptr<const Entry>> listeners;
        unsigned version = 0;
    };

    std::map<std::string, List, std::less<>> _events;
};

/// The caller's own array of values.
using ObjectArgs = std::span<const std::any>;

// Each of these is a table of its own: a raise in one reaches no listener of another.

class SingleEvent final : public EventTable<void> {};

template <class T>
class GenericEvent final : public EventTable<void, const T&> {};

/// The results are discarded.
template <class T>
class FuncEvent final : public EventTable<T> {};

class ObjectArgsEvent final : public EventTable<void, ObjectArgs> {};
class DynamicArgEvent final : public EventTable<void, const std::any&> {};
class DynamicArgsEvent final : public EventTable<void, ObjectArgs> {};

/// A record of one array listener.
struct ObjectEvent : IEvent {
    explicit ObjectEvent(ObjectArgsEvent::Listener action) : Action(std::move(action)) {}

    const ObjectArgsEvent::Listener Action;
};

} // namespace fennick::events
