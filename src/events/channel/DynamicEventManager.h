#pragma once

#include "events/channel/EventHandler.h"
#include "events/channel/EventKey.h"

namespace fennick::events {

/// A second channel, with text keys and values of any type. It shares no listener with `EventManager`.
class DynamicEventManager {
public:
    DynamicEventManager() = delete;

    static DisposeContainer Add(const EventKey& key, DynamicArgEvent::Listener listener) {
        return DynamicArgHandler::Add(key.Text(), std::move(listener));
    }

    static void Remove(const EventKey& key, const DynamicArgEvent::Listener& listener) {
        DynamicArgHandler::Remove(key.Text(), listener);
    }

    static void Invoke(const EventKey& key, const std::any& value) { DynamicArgHandler::Invoke(key.Text(), value); }

    // A listener of any one value could take an array too. As templates, these two lose that tie.

    template <class = void>
    static DisposeContainer Add(const EventKey& key, DynamicArgsEvent::Listener listener) {
        return DynamicArgsHandler::Add(key.Text(), std::move(listener));
    }

    template <class = void>
    static void Remove(const EventKey& key, const DynamicArgsEvent::Listener& listener) {
        DynamicArgsHandler::Remove(key.Text(), listener);
    }

    static void InvokeArray(const EventKey& key, ObjectArgs values) { DynamicArgsHandler::Invoke(key.Text(), values); }
};

} // namespace fennick::events
