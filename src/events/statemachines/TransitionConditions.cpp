/*
 * Describes the condition that hands a transition's question to a scene component, with the handle
 * to that component as its field.
 */
#include "events/statemachines/TransitionConditions.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::events {

void ComponentTransitionCondition::Describe(TypeBuilder<ComponentTransitionCondition>& type) {
    type.Base<IStateTransitionCondition>()
        .Namespace(StateMachinesNamespace)
        .Field("_condition", &ComponentTransitionCondition::_condition);
}

} // namespace fennick::events
