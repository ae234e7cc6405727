/*
 * Hands the types of the events module to a `TypeRegistry`, grouped by role: actions first, then
 * events with their listeners and senders, state machines, and finally triggers and conditions. It
 * is plain registration: no objects are made and no state is kept here. A type's own `Describe`
 * tells what it holds, but being listed here is what adds it.
 */
#include "events/EventsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "events/actions/ActionBase.h"
#include "events/actions/CompositeActions.h"
#include "events/actions/HitPauseAction.h"
#include "events/actions/SceneActions.h"
#include "events/actions/TimedActions.h"
#include "events/bus/Handlers.h"
#include "events/gameevents/GameEventListener.h"
#include "events/gameevents/MainEventBridge.h"
#include "events/registration/ListenerViews.h"
#include "events/statemachines/SceneStateMachine.h"
#include "events/statemachines/TransitionConditions.h"
#include "events/triggers/Triggers.h"

namespace fennick::events {

void RegisterTypes(TypeRegistry& types) {
    // The base that the composite and hit pause actions name in their `Describe`. It is added as a
    // type of its own too, which works because its `Fire` has a body.
    types.Add<ActionBase>();
    types.Add<OnceAction, ToggleAction, RandomChanceAction, RandomSampleAction, SeriesAction, ShiftSplitterAction>();
    types.Add<CooldownAction, DelayedAction, HitPauseAction>();
    types.Add<CallbackAction, DebugAction, DestroySceneObjectAction, DestroySceneObjectsAction, SetActiveAction>();
    types.Add<SpawnTemplateAction, RandomPositionAction, QueueAnimationAction, SendResponseEventAction>();
    types.Add<VoidEvent, IntEvent, BoolEvent, IntVariable, FloatVariable>();
    types.Add<VoidListener, IntListener, BoolListener, VoidSender>();
    types.Add<VoidGameEvent, EventListenerView, GameEventContainer, SingleEventContainer, VoidListenerView>();
    types.Add<RegisteredVoidSender, MainEventSender, MainEventListener>();
    types.Add<ComponentProxy>();
    types.Add<State, StateBehavior, SceneStateMachine, StateMachineInitialization, ComponentTransitionCondition>();
    // Enter, stay and exit are separate types, for collider triggers as well as for collisions, so
    // each needs its own entry.
    types.Add<StartTrigger, UpdateTrigger, ButtonTrigger, ColliderTriggerEnterTrigger, ColliderTriggerExitTrigger>();
    types.Add<ColliderTriggerStayTrigger, CollisionEnterTrigger, CollisionExitTrigger, CollisionStayTrigger>();
    types.Add<BoxTrigger, TriggerGroup, KeyListener, ColliderTagCondition, NotFirstTimeCondition>();
    types.Add<FreeSphereCondition>();
}

} // namespace fennick::events
