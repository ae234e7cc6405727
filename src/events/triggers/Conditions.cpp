/*
 * Implements the tests that triggers and other code ask before acting, and describes them to data.
 * Collider tests can be nested, as `NotFirstTimeCondition` wraps another one and keeps state
 * between calls; `FreeSphereCondition` asks the physics world about a position instead.
 */
#include "events/triggers/Conditions.h"

#include "engine/core/Errors.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace fennick::events {
namespace {

constexpr const char* TriggerConditionsNamespace = "Utils.TriggerAction";

} // namespace

void ICondition::Describe(TypeBuilder<ICondition>& type) {
    type.Namespace("Misc.Conditions").Abstract();
}

void PhysicalCondition::Describe(TypeBuilder<PhysicalCondition>& type) {
    type.Base<GenericCondition<Collider&>>().Namespace(TriggerConditionsNamespace).Abstract();
}

void ColliderTagCondition::Describe(TypeBuilder<ColliderTagCondition>& type) {
    type.Base<PhysicalCondition>()
        .Namespace(TriggerConditionsNamespace)
        .Field("_targetTag", &ColliderTagCondition::_targetTag);
}

bool ColliderTagCondition::IsMet(Collider& data) {
    return data.Owner().Tag() == _targetTag;
}

void NotFirstTimeCondition::Describe(TypeBuilder<NotFirstTimeCondition>& type) {
    type.Base<PhysicalCondition>()
        .Namespace(TriggerConditionsNamespace)
        .Field("_condition", &NotFirstTimeCondition::_condition);
}

bool NotFirstTimeCondition::IsMet(Collider& data) {
    if (!_condition) {
        throw NullReferenceError("NotFirstTimeCondition has no inner condition");
    }
    // Checked before the flag is touched, so a contact that the inner condition refuses does not
    // use up the first time.
    if (!_condition->IsMet(data)) {
        return false;
    }
    // `std::exchange` returns the old flag and leaves false. Inner results fail, pass, pass give
    // false, false, true: the first pass finds true and is refused, later ones find false. Nothing
    // here sets the flag back.
    return !std::exchange(_isFirstTime, false);
}

void ConditionBase::Describe(TypeBuilder<ConditionBase>& type) {
    type.Namespace("Ostrik.Conditions").Abstract();
}

void IPositionCondition::Describe(TypeBuilder<IPositionCondition>& type) {
    type.Namespace("Ostrik.PowerUps").Abstract();
}

void FreeSphereCondition::Describe(TypeBuilder<FreeSphereCondition>& type) {
    // Data bypasses the constructor's clamp, so it is repeated after reading: a radius of -2
    // becomes 0.
    type.Base<IPositionCondition>()
        .Namespace("Ostrik.PowerUps")
        .Field("_radius", &FreeSphereCondition::_radius)
        .Field("_layer", &FreeSphereCondition::_layer)
        .AfterRead([](FreeSphereCondition& condition) { condition._radius = std::max(condition._radius, 0.0f); });
}

bool FreeSphereCondition::IsMet(const Vector3& position) {
    return !Physics::Get().AnyInSphere(position, _radius, {.layers = _layer, .triggers = false});
}

} // namespace fennick::events
