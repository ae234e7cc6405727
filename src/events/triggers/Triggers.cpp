/*
 * Turns frames, input and physics contacts into fired actions. Each trigger ends in
 * `TriggerBase::FireAction`; the physical ones pass through `PhysicalTrigger::Process` first,
 * which asks their conditions. `TriggerGroup` calls `FireAction` directly, so its members fire
 * without their conditions being asked. `KeyListener` stands apart and runs its own event.
 */
#include "events/triggers/Triggers.h"

#include "engine/core/Errors.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace fennick::events {

void TriggerBase::Describe(TypeBuilder<TriggerBase>& type) {
    type.Namespace(TriggersNamespace).Abstract().Field("Action", &TriggerBase::_action);
}

void TriggerBase::FireAction() {
    if (ActionBase* action = _action.Get()) {
        action->Fire();
    }
}

void StartTrigger::Describe(TypeBuilder<StartTrigger>& type) {
    type.Base<TriggerBase>().Namespace(TriggersNamespace);
}

void UpdateTrigger::Describe(TypeBuilder<UpdateTrigger>& type) {
    type.Base<TriggerBase>().Namespace(TriggersNamespace);
}

void ButtonTrigger::Describe(TypeBuilder<ButtonTrigger>& type) {
    type.Base<TriggerBase>()
        .Namespace(TriggersNamespace)
        .Field("_buttonName", &ButtonTrigger::_buttonName)
        .Field("_mode", &ButtonTrigger::_mode);
}

void ButtonTrigger::OnUpdate() {
    const ButtonState button = Input::Get().Button(_buttonName);
    // Any mode other than `Up` and `Down` is treated as held.
    const bool fires = _mode == Mode::Up ? button.wasReleased : _mode == Mode::Down ? button.wasPressed : button.isHeld;
    if (fires) {
        FireAction();
    }
}

void PhysicalTrigger::Describe(TypeBuilder<PhysicalTrigger>& type) {
    type.Base<TriggerBase>()
        .Namespace(TriggersNamespace)
        .Abstract()
        .Field("_conditions", &PhysicalTrigger::_conditions);
}

void PhysicalTrigger::Process(Collider& other) {
    for (const std::unique_ptr<PhysicalCondition>& condition : _conditions) {
        if (!condition) {
            throw NullReferenceError(fmt::format("{} has a missing condition", Label()));
        }
        // Order matters for conditions that keep state. With a tag test before a
        // `NotFirstTimeCondition`, a contact with the wrong tag returns here and leaves the first
        // time unused; the other way round, it could use it up.
        if (!condition->IsMet(other)) {
            return;
        }
    }
    FireAction();
}

void ColliderTriggerTrigger::Describe(TypeBuilder<ColliderTriggerTrigger>& type) {
    type.Base<PhysicalTrigger>().Namespace(TriggersNamespace).Abstract().Requires<Collider>();
}

void ColliderTriggerTrigger::Enable() {
    GetCollider().SetEnabled(true);
}

void ColliderTriggerTrigger::Disable() {
    // Switches the collider itself, so anything else that relies on the same collider is affected
    // too.
    GetCollider().SetEnabled(false);
}

Collider& ColliderTriggerTrigger::GetCollider() {
    // Looking the collider up also turns it into a trigger volume, which is why
    // `ColliderTriggerEnterTrigger` calls this at creation and ignores the result. The handle is
    // used at once, so the object must have a collider.
    if (!_collider) {
        _collider = Owner().Find<Collider>();
        _collider->SetTrigger(true);
    }
    return *_collider;
}

void ColliderTriggerEnterTrigger::Describe(TypeBuilder<ColliderTriggerEnterTrigger>& type) {
    type.Base<ColliderTriggerTrigger>().Namespace(TriggersNamespace).Requires<Collider>();
}

void ColliderTriggerExitTrigger::Describe(TypeBuilder<ColliderTriggerExitTrigger>& type) {
    type.Base<ColliderTriggerTrigger>().Namespace(TriggersNamespace);
}

void ColliderTriggerStayTrigger::Describe(TypeBuilder<ColliderTriggerStayTrigger>& type) {
    type.Base<ColliderTriggerTrigger>().Namespace(TriggersNamespace);
}

// `Disable` only switches the component off, so the check here is what makes it stop the firing.
void CollisionTrigger::ProcessCollision(const Collision& collision) {
    // Contacts reach disabled components too.
    if (IsEnabled()) {
        Process(collision.other);
    }
}

void CollisionEnterTrigger::Describe(TypeBuilder<CollisionEnterTrigger>& type) {
    // `CollisionTrigger` has no description of its own, so its subclasses name `PhysicalTrigger`
    // as their base.
    type.Base<PhysicalTrigger>().Namespace(TriggersNamespace);
}

void CollisionExitTrigger::Describe(TypeBuilder<CollisionExitTrigger>& type) {
    type.Base<PhysicalTrigger>().Namespace(TriggersNamespace);
}

void CollisionStayTrigger::Describe(TypeBuilder<CollisionStayTrigger>& type) {
    type.Base<PhysicalTrigger>().Namespace(TriggersNamespace);
}

void BoxTrigger::Describe(TypeBuilder<BoxTrigger>& type) {
    type.Base<PhysicalTrigger>().Namespace(TriggersNamespace).Field("_size", &BoxTrigger::_size);
}

void BoxTrigger::OnPhysicsStep() {
    // Computed once per step, so an action that moves this object does not shift the box until the
    // next step. A collider that stays inside for three steps is processed three times.
    const Bounds box = Bounds::Around(GetTransform().Position(), _size);
    for (const Handle<Collider>& collider : Physics::Get().OverlapBox(box)) {
        // A fire may have destroyed it.
        if (collider) {
            Process(*collider);
        }
    }
}

void BoxTrigger::OnDebugDraw(DebugDraw& draw) {
    // Uses the same centre and size as the overlap query, so the drawing shows the tested box.
    draw.WireBox(GetTransform().Position(), _size, Color{0, 1, 0, 1});
}

void TriggerGroup::Describe(TypeBuilder<TriggerGroup>& type) {
    type.Namespace(TriggersNamespace)
        .Field("_triggers", &TriggerGroup::_triggers)
        .Operation("FireAll", &TriggerGroup::FireAll)
        .Operation("Reset", &TriggerGroup::Reset);
}

void TriggerGroup::FireAll() {
    // Iterates over a copy, since a fired action may call `Reset` and replace the list during the
    // loop. Such a change takes effect from the next `FireAll`.
    for (const Handle<TriggerBase>& trigger : std::vector(_triggers)) {
        trigger->FireAction();
    }
}

void TriggerGroup::Reset() {
    // Replaces the list rather than adding to it, so repeated calls make no duplicates, and
    // triggers assigned in data are dropped unless the search finds them.
    _triggers = Owner().FindAllInChildren<TriggerBase>(Search::Active);
}

void KeyListener::Describe(TypeBuilder<KeyListener>& type) {
    type.Namespace("Utils").Field("_key", &KeyListener::_key).Field("_onPressed", &KeyListener::_onPressed);
}

void KeyListener::OnUpdate() {
    // The unset key is ruled out first, so the input is not asked about `Key::None`.
    if (_key != Key::None && Input::Get().GetKey(_key).wasPressed) {
        _onPressed.Invoke();
    }
}

} // namespace fennick::events
