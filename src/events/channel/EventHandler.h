/*
 * Gives each table type one static table and passes adds, removals and raises on to it by key. An
 * add also returns a container that calls `Remove` with the same key and listener, while a removal
 * or raise that finds no table does nothing.
 */
#pragma once

#include "engine/core/Static.h"
#include "events/channel/EventDisposal.h"
#include "events/channel/EventTable.h"

namespace fennick::events {

/// Holds the run's one `Table`, which comes into being with its first listener.
template <class Table>
class EventHandler {
public:
    using Listener = typename Table::Listener;

    EventHandler() = delete;

    static DisposeContainer Add(std::string_view key, Listener listener) {
        _events->Add(key, listener);
        // The key is copied because the view may point into an `EventKey` that is gone when this
        // runs. The table matches by equality, so among equal listeners under one key the first is
        // taken out.
        return DisposeContainer([text = std::string(key), added = std::move(listener)] { Remove(text, added); });
    }

    static void Remove(std::string_view key, const Listener& listener) {
        if (Table* table = _events.Find()) {
            table->Remove(key, listener);
        }
    }

    template <class... Args>
    static void Invoke(std::string_view key, Args&&... args) {
        if (const Table* table = _events.Find()) {
            table->Invoke(key, std::forward<Args>(args)...);
        }
    }

private:
    static inline Static<Table> _events;
};

using SingleEventHandler = EventHandler<SingleEvent>;

template <class T>
using GenericEventHandler = EventHandler<GenericEvent<T>>;

template <class T>
using FuncEventHandler = EventHandler<FuncEvent<T>>;

using ObjectArgsHandler = EventHandler<ObjectArgsEvent>;
using DynamicArgHandler = EventHandler<DynamicArgEvent>;
using DynamicArgsHandler = EventHandler<DynamicArgsEvent>;

} // namespace fennick::events
