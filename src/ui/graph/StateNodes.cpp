/*
 * Supplies the states that branch, wait, raise events and listen for them. Conditions complete
 * within their own run, while a wait completes later from a routine. Invokers don't complete at
 * all: they raise an event and leave it to listener nodes to move the graph. Listeners are
 * subscribed by the graph and hand themselves back to it when their event comes.
 */
#include "ui/graph/StateNodes.h"

#include "engine/core/Errors.h"
#include "engine/data/TypeBuilder.h"
#include "events/channel/EventManager.h"
#include "session/game/RuntimeDispatcher.h"
#include "ui/graph/StateMachineGraph.h"

namespace fennick::ui {

using events::EventManager;

void StartupSceneNode::Describe(TypeBuilder<StartupSceneNode>& type) {
    type.Base<State>();
}

void ConditionState::Describe(TypeBuilder<ConditionState>& type) {
    type.Base<State>().Field("Condition", &ConditionState::Condition);
}

void ConditionState::Run() {
    if (!Condition) {
        throw NullReferenceError("The condition node " + Name() + " has no Condition");
    }
    // The two strings must match the names in `OutputNames`, as `Complete` finds the port by name.
    Complete(Condition->Check() ? "True" : "False");
}

void WaitTime::Describe(TypeBuilder<WaitTime>& type) {
    type.Base<State>().Field("Second", &WaitTime::Second);
}

namespace {

// The run number travels with the routine as a value, so it still tells which run began the wait
// when the time is up.
Routine TimeOut(WaitTime* node, std::uint64_t activation, double seconds) {
    co_await UnscaledSeconds(seconds);
    node->OnTimeout(activation);
}

} // namespace

void WaitTime::Run() {
    // Its graph checks that it is there, so that a wait in a node outside a state machine fails at once.
    Graph();
    session::RuntimeDispatcher::Instance().StartRoutine(TimeOut(this, Activation(), Second), RoutineLife::WhileAlive);
}

void WaitTime::OnTimeout(std::uint64_t activation) {
    // If run 1 started a wait and the node was entered again before it ended, the first timeout
    // brings 1 while the count is 2, and only the second wait completes.
    if (activation == Activation()) {
        Complete("OnTimeout");
    }
}

void EventInvokerState::Describe(TypeBuilder<EventInvokerState>& type) {
    type.Base<State>().Abstract();
}

void CustomEventInvokerState::Describe(TypeBuilder<CustomEventInvokerState>& type) {
    type.Base<EventInvokerState>().Field("EventKey", &CustomEventInvokerState::EventKey);
}

void CustomEventInvokerState::Run() {
    // A listener node that answers during this call doesn't run inside it: the graph is still
    // stepping, so it notes the listener and enters it once this run has returned.
    EventManager::Invoke(EventKey);
}

void GameStatesInvokerState::Describe(TypeBuilder<GameStatesInvokerState>& type) {
    type.Base<EventInvokerState>().Field("GameState", &GameStatesInvokerState::GameState);
}

void GameStatesInvokerState::Run() {
    EventManager::Invoke(GameState);
}

void EventListenerState::Describe(TypeBuilder<EventListenerState>& type) {
    type.Base<State>().Abstract();
}

void VoidEventListenerState::Describe(TypeBuilder<VoidEventListenerState>& type) {
    type.Base<EventListenerState>().Field("EventKey", &VoidEventListenerState::EventKey);
}

void VoidEventListenerState::Subscribe(Selected selected, events::EventDisposal& container) {
    // The callback holds a bare pointer to this node, so the node must outlive the subscription,
    // which ends when the container is disposed.
    EventManager::Add(EventKey, Callback([this, selected] { selected(*this); })).AddTo(container);
}

void GameStatesListenerState::Describe(TypeBuilder<GameStatesListenerState>& type) {
    type.Base<EventListenerState>().Field("GameState", &GameStatesListenerState::GameState);
}

void GameStatesListenerState::Subscribe(Selected selected, events::EventDisposal& container) {
    // Filtering is left to the channel: the game state is the key, so the callback needs no check
    // of its own.
    EventManager::Add(GameState, Callback([this, selected] { selected(*this); })).AddTo(container);
}

} // namespace fennick::ui
