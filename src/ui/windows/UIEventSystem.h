#pragma once

#include "events/channel/DynamicEventManager.h"

#include <any>
#include <string>
#include <typeinfo>
#include <vector>

namespace fennick::ui {

/// Interface messages on the dynamic event channel, kept apart by the type of what they carry: the same key under
/// two types is two events.
class UIEventSystem {
public:
    UIEventSystem() = delete;

    static constexpr std::string_view UIEventKey = "UIVM_SWITCHER_";

    /// "UIVM_SWITCHER_" + the full name of `T` + "_" + the key.
    template <class T>
    static std::string KeyOf(const events::EventKey& key) {
        return std::string(UIEventKey) + TypeName(typeid(T)) + "_" + std::string(key.Text());
    }

    template <class T>
    static events::DisposeContainer AddEvent(const events::EventKey& key, events::DynamicArgEvent::Listener listener) {
        return events::DynamicEventManager::Add(KeyOf<T>(key), std::move(listener));
    }

    template <class T>
    static events::DisposeContainer AddEvent(const events::EventKey& key, events::DynamicArgsEvent::Listener listener) {
        return events::DynamicEventManager::Add<>(KeyOf<T>(key), std::move(listener));
    }

    template <class T>
    static void RemoveEvent(const events::EventKey& key, const events::DynamicArgEvent::Listener& listener) {
        events::DynamicEventManager::Remove(KeyOf<T>(key), listener);
    }

    template <class T>
    static void RemoveEvent(const events::EventKey& key, const events::DynamicArgsEvent::Listener& listener) {
        events::DynamicEventManager::Remove<>(KeyOf<T>(key), listener);
    }

    /// A list of values goes to the listeners of lists; anything else to those of one value.
    template <class T, class Value>
    static void InvokeEvent(const events::EventKey& key, const Value& value) {
        if constexpr (std::is_same_v<Value, std::vector<std::any>>) {
            events::DynamicEventManager::InvokeArray(KeyOf<T>(key), value);
        } else {
            events::DynamicEventManager::Invoke(KeyOf<T>(key), std::any(value));
        }
    }

    template <class T>
    static void InvokeEvent(const events::EventKey& key, events::ObjectArgs values) {
        events::DynamicEventManager::InvokeArray(KeyOf<T>(key), values);
    }

private:
    static std::string TypeName(const std::type_info& type);
};

} // namespace fennick::ui
