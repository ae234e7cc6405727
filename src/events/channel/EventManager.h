#pragma once

#include "events/channel/EventHandler.h"
#include "events/channel/EventKey.h"
#include "events/channel/EventKeys.h"

namespace fennick::events {

/// The game's event channel, through which parts that do not know each other raise and answer named events.
///
///     EventManager::Add(MainEnumEvent::Win, {this, &GameLogic::OnWin}).AddTo(_disposal);
///     EventManager::Invoke<int>(LevelEnum::SquadCountChanged, count);
///
/// A raise reaches only the listeners of its own signature, and allocates nothing. A listener may raise anything,
/// but must not add to or remove from the key being raised. Main thread only.
class EventManager {
public:
    EventManager() = delete;

    static DisposeContainer Add(const EventKey& key, Callback listener) {
        return SingleEventHandler::Add(key.Text(), std::move(listener));
    }

    static void Remove(const EventKey& key, const Callback& listener) {
        SingleEventHandler::Remove(key.Text(), listener);
    }

    static void Invoke(const EventKey& key) { SingleEventHandler::Invoke(key.Text()); }

    // One argument. The `T` named at the call picks the listeners, which is why it is never deduced.

    template <class T>
    static DisposeContainer Add(const EventKey& key, typename GenericEvent<T>::Listener listener) {
        return GenericEventHandler<T>::Add(key.Text(), std::move(listener));
    }

    template <class T>
    static void Remove(const EventKey& key, const typename GenericEvent<T>::Listener& listener) {
        GenericEventHandler<T>::Remove(key.Text(), listener);
    }

    template <class T>
    static void Invoke(const EventKey& key, const std::type_identity_t<T>& value) {
        GenericEventHandler<T>::Invoke(key.Text(), value);
    }

    // No argument, and a `T` for a result.

    template <class T>
    static DisposeContainer Add(const EventKey& key, typename FuncEvent<T>::Listener listener) {
        return FuncEventHandler<T>::Add(key.Text(), std::move(listener));
    }

    template <class T>
    static void Remove(const EventKey& key, const typename FuncEvent<T>::Listener& listener) {
        FuncEventHandler<T>::Remove(key.Text(), listener);
    }

    template <class T>
    static void Invoke(const EventKey& key) {
        FuncEventHandler<T>::Invoke(key.Text());
    }

    // An array of values.

    static DisposeContainer Add(const EventKey& key, ObjectArgsEvent::Listener listener) {
        return ObjectArgsHandler::Add(key.Text(), std::move(listener));
    }

    static void Remove(const EventKey& key, const ObjectArgsEvent::Listener& listener) {
        ObjectArgsHandler::Remove(key.Text(), listener);
    }

    static void InvokeArray(const EventKey& key, ObjectArgs values) { ObjectArgsHandler::Invoke(key.Text(), values); }
    static void Invoke(const EventKey& key, ObjectArgs values) { InvokeArray(key, values); }
};

} // namespace fennick::events
