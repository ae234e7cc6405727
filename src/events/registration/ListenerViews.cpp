/*
 * Connects events to wired responses through containers and views. An `EventListenerView` passes
 * its own enable and disable on to its containers, which then join or leave a channel asset or an
 * `EventManager` key. A raise comes back to the container, which invokes its response and ignores
 * the payload. The sender works from the other end and raises the event it refers to.
 */
#include "events/registration/ListenerViews.h"

#include "events/channel/EventManager.h"

namespace fennick::events {
namespace {

constexpr const char* ListenersNamespace = "EventSystem.Runtime.Core.Registration.Listeners";
constexpr const char* ContainersNamespace = "EventSystem.Runtime.Core.Registration.Containers";

} // namespace

void EventListenerView::Describe(TypeBuilder<EventListenerView>& type) {
    type.Namespace(ListenersNamespace).Field("Events", &EventListenerView::_events);
}

void EventListenerView::Subscribe() {
    // A container that throws ends the loop: those before it stay subscribed, and those after it
    // are not reached.
    for (const auto& container : _events) {
        container->Subscribe();
    }
}

void EventListenerView::Unsubscribe() {
    for (const auto& container : _events) {
        container->Unsubscribe();
    }
}

void GameEventContainer::Describe(TypeBuilder<GameEventContainer>& type) {
    type.Base<IEventListenerContainer<>>()
        .Namespace(ContainersNamespace)
        .Field("_event", &GameEventContainer::_event)
        .Field("_eventResponse", &GameEventContainer::_eventResponse);
}

void GameEventContainer::Subscribe() {
    // The asset stores a pointer to this container, so `Unsubscribe` has to come before its
    // destruction. Subscribing twice still registers it once.
    _event->RegisterListener(*this);
}

void GameEventContainer::Unsubscribe() {
    _event->UnregisterListener(*this);
}

void GameEventContainer::OnEventInvoked(const Void&) {
    _eventResponse.Invoke();
}

void SingleEventContainer::Describe(TypeBuilder<SingleEventContainer>& type) {
    type.Base<IEventListenerContainer<>>()
        .Namespace(ContainersNamespace)
        .Field("Name", &SingleEventContainer::_name)
        .Field("Action", &SingleEventContainer::Action);
}

void SingleEventContainer::Subscribe() {
    // Naming the listener type selects the array overload of `Add`. Unlike a channel asset, the
    // table does not check for duplicates, so subscribing twice adds two entries and one raise
    // invokes `Action` twice.
    EventManager::Add(_name, ObjectArgsEvent::Listener([this](ObjectArgs) { Action.Invoke(); })).AddTo(_disposal);
}

void SingleEventContainer::Unsubscribe() {
    _disposal.Dispose();
}

// A raise through the manager does not pass here, since the lambda in `Subscribe` invokes `Action`
// itself.
void SingleEventContainer::OnEventInvoked(const Void&) {
    Action.Invoke();
}

void VoidListenerView::Describe(TypeBuilder<VoidListenerView>& type) {
    type.Base<GenericEventListenerView>().Namespace(ListenersNamespace);
}

void RegisteredVoidSender::Describe(TypeBuilder<RegisteredVoidSender>& type) {
    type.Name("VoidSender")
        .Namespace("EventSystem.Runtime.Core.Registration.Senders")
        .Field("_event", &RegisteredVoidSender::_event)
        .Operation("Send", &RegisteredVoidSender::Send);
}

void RegisteredVoidSender::Send() {
    // The reference is looked up anew at each send, so an event that has gone since the last one
    // makes this do nothing.
    if (const Handle<IRegisteredEvent<Void>> event = _event.Value()) {
        event->Invoke(Void());
    }
}

} // namespace fennick::events
