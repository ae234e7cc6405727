/*
 * Ties wired data to `EventManager`: the sender raises its key, and the listener runs its callback
 * for its own key.
 */
#include "events/gameevents/MainEventBridge.h"

#include "engine/data/TypeBuilder.h"
#include "events/channel/EventManager.h"

namespace fennick::events {
namespace {

constexpr const char* BridgeNamespace = "EventSystem.GameEvents";

} // namespace

void MainEventSender::Describe(TypeBuilder<MainEventSender>& type) {
    type.Namespace(BridgeNamespace).Field("_event", &MainEventSender::_event).Operation("Send", &MainEventSender::Send);
}

void MainEventSender::Send() {
    // Without a payload, this reaches listeners added as a `Callback`, not those for one value or
    // an array.
    EventManager::Invoke(_event);
}

void MainEventListener::Describe(TypeBuilder<MainEventListener>& type) {
    type.Namespace(BridgeNamespace)
        .Field("_event", &MainEventListener::_event)
        .Field("_callback", &MainEventListener::_callback);
}

void MainEventListener::OnEnable() {
    // The lambda uses `_callback` through `this`. `_disposal` is declared after `_callback` and so
    // destroyed before it, which undoes the registration while the callback still exists.
    EventManager::Add(_event, {this, [this] { _callback.Invoke(); }}).AddTo(_disposal);
}

void MainEventListener::OnDisable() {
    _disposal.Dispose();
}

} // namespace fennick::events
