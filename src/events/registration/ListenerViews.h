#pragma once

#include "engine/scene/Component.h"
#include "events/channel/EventDisposal.h"
#include "events/registration/RegisteredEvent.h"
#include "foundation/objects/InterfaceReference.h"

// The event library's listeners, containers and sender for scenes.

namespace fennick::events {

/// Subscribes all its containers while it is enabled, in order.
class EventListenerView final : public Component, public IEventListener<> {
public:
    static void Describe(TypeBuilder<EventListenerView>& type);

    const std::vector<std::unique_ptr<IEventListenerContainer<>>>& Events() const { return _events; }

    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

    std::vector<std::unique_ptr<IEventListenerContainer<>>> _events;
};

/// Answers a channel asset with a response. Without an asset, subscribing throws a `NullReferenceError`.
class GameEventContainer final : public IEventListenerContainer<Void> {
public:
    static void Describe(TypeBuilder<GameEventContainer>& type);

    void Subscribe() override;
    void Unsubscribe() override;
    void OnEventInvoked(const Void& item) override;

private:
    Asset<VoidGameEvent> _event;
    VoidResponseEvent _eventResponse;
};

/// Answers a key of the event manager, raised with an array of values, whose values it passes over. A raise of
/// the same key without arguments does not reach it.
class SingleEventContainer final : public IEventListenerContainer<Void> {
public:
    static void Describe(TypeBuilder<SingleEventContainer>& type);

    const std::string& Name() const { return _name; }

    void Subscribe() override;
    void Unsubscribe() override;
    void OnEventInvoked(const Void& item) override;

    VoidResponseEvent Action;

private:
    std::string _name;
    EventDisposal _disposal;
};

/// Answers an event, reached through the interface, while it is enabled. One that is unset, gone or of another
/// kind is never subscribed.
template <class T, class E, class R>
class GenericEventListenerView : public Component, public IEventListener<T> {
public:
    static void Describe(TypeBuilder<GenericEventListenerView>& type) {
        type.Abstract()
            .Field("_event", &GenericEventListenerView::_event)
            .Field("_eventResponse", &GenericEventListenerView::_eventResponse);
    }

    void Subscribe() override {
        if (const Handle<E> event = _event.Value()) {
            event->RegisterListener(*this);
        }
    }

    void Unsubscribe() override {
        if (const Handle<E> event = _event.Value()) {
            event->UnregisterListener(*this);
        }
    }

    void OnEventInvoked(const T& item) override {
        if constexpr (std::is_same_v<T, Void>) {
            _eventResponse.Invoke();
        } else {
            _eventResponse.Invoke(item);
        }
    }

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

private:
    foundation::InterfaceReference<E> _event;
    R _eventResponse;
};

class VoidListenerView final : public GenericEventListenerView<Void, IRegisteredEvent<Void>, VoidResponseEvent> {
public:
    static void Describe(TypeBuilder<VoidListenerView>& type);
};

/// Raises the event it refers to, when that is there. In data it is "VoidSender" of the library's namespace.
class RegisteredVoidSender final : public Component, public IEventSender<> {
public:
    static void Describe(TypeBuilder<RegisteredVoidSender>& type);

    void Send() override;

private:
    foundation::InterfaceReference<IRegisteredEvent<Void>> _event;
};

} // namespace fennick::events
