#pragma once

#include "events/channel/EventTable.h"
#include "events/gameevents/GameEvent.h"

// The event library's contracts for events that listeners register with, and the channel asset that fulfils them.

namespace fennick::events {

template <class T = void>
class IEventListener;

/// What can be told to start and stop listening.
template <>
class IEventListener<> {
public:
    virtual ~IEventListener() = default;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
};

template <class T>
class IEventListener : public virtual IEventListener<> {
public:
    virtual void OnEventInvoked(const T& item) = 0;
};

template <class T = void>
class IEventListenerContainer;

/// What a listener view holds.
template <>
class IEventListenerContainer<> : public virtual IEventListener<> {};

template <class T>
class IEventListenerContainer : public IEventListenerContainer<>, public IEventListener<T> {};

template <class T = void>
class IEventSender;

template <>
class IEventSender<> {
public:
    virtual ~IEventSender() = default;

    virtual void Send() = 0;
};

template <class T>
class IEventSender {
public:
    virtual ~IEventSender() = default;

    virtual void Send(const T& item) = 0;
};

template <class T>
class IRegisteredEvent : public IEvent {
public:
    ~IRegisteredEvent() override = default;

    virtual void Invoke(const T& value) = 0;
    virtual void RegisterListener(IEventListener<T>& listener) = 0;
    virtual void UnregisterListener(IEventListener<T>& listener) = 0;
};

/// The library's channel asset, with the mechanics of `GameEventBase`. In data it is "GameEventBase" too.
template <class T>
class RegisteredGameEventBase : public DataAsset, public IRegisteredEvent<T> {
public:
    static void Describe(TypeBuilder<RegisteredGameEventBase>& type) {
        type.Name("GameEventBase").Namespace("EventSystem.Runtime.Core.Registration").Abstract();
    }

    void Invoke(const T& value) override {
        _listeners.ForEach(Name(), [&](IEventListener<T>& listener) { listener.OnEventInvoked(value); });
    }

    void RegisterListener(IEventListener<T>& listener) override { _listeners.Add(listener); }
    void UnregisterListener(IEventListener<T>& listener) override { _listeners.Remove(listener); }
    bool IsRegistered(const IEventListener<T>& listener) const { return _listeners.Contains(listener); }

protected:
    RegisteredGameEventBase() = default;

private:
    ListenerSet<IEventListener<T>> _listeners;
};

class VoidGameEvent final : public RegisteredGameEventBase<Void> {
public:
    static void Describe(TypeBuilder<VoidGameEvent>& type);

    using RegisteredGameEventBase::Invoke;
    void Invoke() { Invoke(Void()); }
};

} // namespace fennick::events
