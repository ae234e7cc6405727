#pragma once

#include "engine/data/WiredEvent.h"
#include "engine/input/Key.h"
#include "events/actions/ActionBase.h"
#include "events/triggers/Conditions.h"

// Components that decide when to fire an action.

namespace fennick::events {

/// Where the triggers stand in data's full names.
inline constexpr const char* TriggersNamespace = "Utils.TriggerAction";

class TriggerBase : public Component {
public:
    static void Describe(TypeBuilder<TriggerBase>& type);

    /// Fires `Action`, if it is there.
    void FireAction();

protected:
    const Handle<ActionBase>& Action() const { return _action; }

private:
    Handle<ActionBase> _action;
};

/// Fires once, on its first frame.
class StartTrigger final : public TriggerBase {
public:
    static void Describe(TypeBuilder<StartTrigger>& type);

private:
    void OnFirstFrame() override { FireAction(); }
};

/// Fires every frame.
class UpdateTrigger final : public TriggerBase {
public:
    static void Describe(TypeBuilder<UpdateTrigger>& type);

private:
    void OnUpdate() override { FireAction(); }
};

/// Fires on a named input button: in the frame it goes up, or down, or in every frame it is held.
class ButtonTrigger final : public TriggerBase {
public:
    enum class Mode { Up = 0, Down = 1, Hold = 2 };

    static void Describe(TypeBuilder<ButtonTrigger>& type);

private:
    void OnUpdate() override;

    std::string _buttonName = "Fire 1";
    Mode _mode = Mode::Up;
};

/// Fires for a contact when every condition holds for the other collider, asked in order; none always hold.
class PhysicalTrigger : public TriggerBase {
public:
    static void Describe(TypeBuilder<PhysicalTrigger>& type);

    /// A missing condition throws a `NullReferenceError`.
    void Process(Collider& other);

    /// Switch contact detection on and off.
    virtual void Enable() = 0;
    virtual void Disable() = 0;

private:
    std::vector<std::unique_ptr<PhysicalCondition>> _conditions;
};

/// Uses its object's collider as a trigger volume. `Enable` and `Disable` switch that collider.
class ColliderTriggerTrigger : public PhysicalTrigger {
public:
    static void Describe(TypeBuilder<ColliderTriggerTrigger>& type);

    void Enable() override;
    void Disable() override;

protected:
    /// Found on first use, and made a trigger volume then.
    Collider& GetCollider();

private:
    Handle<Collider> _collider;
};

/// Fires as another collider enters the volume, which it is from its creation on.
class ColliderTriggerEnterTrigger final : public ColliderTriggerTrigger {
public:
    static void Describe(TypeBuilder<ColliderTriggerEnterTrigger>& type);

private:
    void OnCreate() override { GetCollider(); }
    void OnTriggerEnter(Collider& other) override { Process(other); }
};

/// Fires as another collider leaves the volume.
class ColliderTriggerExitTrigger final : public ColliderTriggerTrigger {
public:
    static void Describe(TypeBuilder<ColliderTriggerExitTrigger>& type);

private:
    void OnTriggerExit(Collider& other) override { Process(other); }
};

/// Fires for each collider in the volume, each physics step.
class ColliderTriggerStayTrigger final : public ColliderTriggerTrigger {
public:
    static void Describe(TypeBuilder<ColliderTriggerStayTrigger>& type);

private:
    void OnTriggerStay(Collider& other) override { Process(other); }
};

/// Fires, while enabled, for the other side of a collision. `Enable` and `Disable` switch this component.
class CollisionTrigger : public PhysicalTrigger {
public:
    void Enable() override { SetEnabled(true); }
    void Disable() override { SetEnabled(false); }

protected:
    void ProcessCollision(const Collision& collision);
};

class CollisionEnterTrigger final : public CollisionTrigger {
public:
    static void Describe(TypeBuilder<CollisionEnterTrigger>& type);

private:
    void OnCollisionEnter(const Collision& collision) override { ProcessCollision(collision); }
};

class CollisionExitTrigger final : public CollisionTrigger {
public:
    static void Describe(TypeBuilder<CollisionExitTrigger>& type);

private:
    void OnCollisionExit(const Collision& collision) override { ProcessCollision(collision); }
};

class CollisionStayTrigger final : public CollisionTrigger {
public:
    static void Describe(TypeBuilder<CollisionStayTrigger>& type);

private:
    void OnCollisionStay(const Collision& collision) override { ProcessCollision(collision); }
};

/// Fires each physics step for every collider in a box of `_size` around its position, along the world's axes.
class BoxTrigger final : public PhysicalTrigger {
public:
    static void Describe(TypeBuilder<BoxTrigger>& type);

    void Enable() override {}
    void Disable() override {}

private:
    void OnPhysicsStep() override;
    void OnDebugDraw(DebugDraw& draw) override;

    Vector3 _size{1};
};

/// Fires several triggers at once.
class TriggerGroup final : public Component {
public:
    static void Describe(TypeBuilder<TriggerGroup>& type);

    /// In order; a missing one throws a `NullReferenceError`.
    void FireAll();

    /// Takes the triggers on this object and on its active children.
    void Reset();

private:
    std::vector<Handle<TriggerBase>> _triggers;
};

/// Runs `_onPressed` in the frame that `_key` goes down.
class KeyListener final : public Component {
public:
    static void Describe(TypeBuilder<KeyListener>& type);

    WiredEvent<>& OnPressed() { return _onPressed; }

private:
    void OnUpdate() override;

    Key _key = Key::None;
    WiredEvent<> _onPressed;
};

} // namespace fennick::events
