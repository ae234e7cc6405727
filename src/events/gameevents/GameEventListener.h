/*
 * Components that put channel assets to use in a scene. A sender's `Send` calls `Invoke` on its
 * asset, which calls `OnEventInvoked` on its registered listeners within the same call, and each
 * passes the item to its wired response. Listeners join the asset in `OnEnable` and leave it in
 * `OnDisable`.
 */
#pragma once

#include "engine/scene/Component.h"
#include "events/gameevents/GameEvent.h"

namespace fennick::events {

/// Runs its response to a channel asset while it is enabled. Without an asset it never registers.
template <class T, class E, class R>
class GameEventListenerBase : public Component, public IGameEventListener<T> {
public:
    static void Describe(TypeBuilder<GameEventListenerBase>& type) {
        type.Abstract()
            .Field("_gameEvent", &GameEventListenerBase::_gameEvent)
            .Field("_eventResponse", &GameEventListenerBase::_eventResponse);
    }

    void OnEventInvoked(const T& item) override {
        // A `Void` response takes no argument, so the item is dropped. The branch is chosen at
        // compile time because the other call would not fit the response's signature.
        if constexpr (std::is_same_v<T, Void>) {
            _eventResponse.Invoke();
        } else {
            _eventResponse.Invoke(item);
        }
    }

protected:
    void OnEnable() override {
        if (_gameEvent) {
            // The asset keeps a plain pointer to this listener, so `OnDisable` must run before the
            // component is destroyed.
            _gameEvent->RegisterListener(*this);
        }
    }

    void OnDisable() override {
        if (_gameEvent) {
            // Leaving during a raise of this same asset ends that raise with an
            // `InvalidOperationError` once the current listener returns.
            _gameEvent->UnregisterListener(*this);
        }
    }

private:
    Asset<E> _gameEvent;
    R _eventResponse;
};

// The three arguments go together: the asset must accept listeners of `T`, and the response takes
// a `T`, or nothing for `Void`.
class VoidListener final : public GameEventListenerBase<Void, VoidEvent, VoidResponseEvent> {};
class IntListener final : public GameEventListenerBase<int, IntEvent, WiredEvent<int>> {};
class BoolListener final : public GameEventListenerBase<bool, BoolEvent, WiredEvent<bool>> {};

template <class T>
class IGameEventSender {
public:
    virtual ~IGameEventSender() = default;

    virtual void Send(const T& item) = 0;
};

/// Raises its channel asset. Without one, a send throws a `NullReferenceError`.
template <class T, class TE>
class GameEventSender : public Component, public IGameEventSender<T> {
public:
    static void Describe(TypeBuilder<GameEventSender>& type) {
        type.Abstract().Field("_event", &GameEventSender::_event);
    }

    void Send(const T& item) override { _event->Invoke(item); }

private:
    Asset<TE> _event;
};

class VoidSender final : public GameEventSender<Void, VoidEvent> {
public:
    static void Describe(TypeBuilder<VoidSender>& type) {
        type.Base<GameEventSender>().Operation("Send", [](VoidSender& sender) { sender.Send(Void()); });
    }
};

} // namespace fennick::events
