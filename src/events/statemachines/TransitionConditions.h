#pragma once

#include "events/statemachines/StateMachine.h"
#include "events/triggers/Conditions.h"

namespace fennick::events {

/// Lets a transition wait for a condition component of the scene. A missing component throws a
/// `NullReferenceError`.
class ComponentTransitionCondition final : public IStateTransitionCondition {
public:
    static void Describe(TypeBuilder<ComponentTransitionCondition>& type);

    bool IsMet() const override { return _condition->IsMet(); }

private:
    Handle<ConditionBase> _condition;
};

} // namespace fennick::events
