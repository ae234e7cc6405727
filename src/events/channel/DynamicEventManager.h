#pragma once

#include "events/channel/EventHandler.h"

namespace fennick::events {

/// A second channel, with text keys and values of any type. It shares no listener with `EventManager`.
class DynamicEventManager {
public:
    DynamicEventManager() = delete;

    static DisposeContainer Add(std::string_view key, DynamicArgEvent::Listener listener) {
        return DynamicArgHandler::Add(key, std::move(listener));
    }

    static void Remove(std::string_view key, const DynamicArgEvent::Listener& listener) {
        DynamicArgHandler::Remove(key, listener);
    }

    static void Invoke(std::string_view key, const std::any& value) { DynamicArgHandler::Invoke(key, value); }

    // A listener of any one value could take an array too. As templates, these two lose that tie.

    template <class = void>
    static DisposeContainer Add(std::string_view key, DynamicArgsEvent::Listener listener) {
        return DynamicArgsHandler::Add(key, std::move(listener));
    }

    template <class = void>
    static void Remove(std::string_view key, const DynamicArgsEvent::Listener& listener) {
        DynamicArgsHandler::Remove(key, listener);
    }

    static void InvokeArray(std::string_view key, ObjectArgs values) { DynamicArgsHandler::Invoke(key, values); }
};

} // namespace fennick::events
