#pragma once

#include "engine/core/Handle.h"
#include "engine/data/Forward.h"
#include "engine/routines/Waits.h"

#include <array>

namespace fennick::inline engine {

class Collider;
class DebugDraw;
class SceneObject;
class Transform;
struct Collision;

/// A piece of behaviour or data on a `SceneObject`. Subclasses override the hooks they need, privately unless they
/// have subclasses of their own. An exception that leaves a hook is logged, and the frame goes on.
class Component : public Object {
public:
    using Family = Component;

    static void Describe(TypeBuilder<Component>& type);

    /// The object it is on. Not yet there in the constructor.
    SceneObject& Owner() const { return *_owner; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Enabled and on an active object: true from `OnEnable` until `OnDisable`.
    bool IsLive() const { return _isLive; }

    /// To be destroyed at the end of this frame, by itself or with its object.
    bool IsDoomed() const;

    /// Runs the routine up to its first wait. The object must be active, unless the routine lives `WhileAlive`.
    RoutineHandle StartRoutine(Routine routine, RoutineLife life = RoutineLife::WhileActive);
    void StopRoutines();

    const TypeInfo& Type() const final { return *_type; }
    std::string Label() const final;

    // Messages, which `SceneObject::Send` delivers to enabled and disabled components alike.

    /// The application is about to end; everything is still in place.
    virtual void OnQuit() {}

    /// The pointer went down on one of the object's colliders; that press has ended, wherever the pointer is by now.
    virtual void OnColliderPressed() {}
    virtual void OnColliderReleased() {}

    /// The object, or one above it, has another parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

    /// After a physics step, to the object of either collider and to that of its body. A collider that is disabled
    /// or destroyed leaves without an exit.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// Only on an object with a `VisibilityProbe`.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    /// Each frame while `DebugDraw` is shown; the second only within the object that it has selected.
    virtual void OnDebugDraw(DebugDraw&) {}
    virtual void OnDebugDrawSelected(DebugDraw&) {}

protected:
    Component() = default;

    /// Once, when the object is first active, with the fields loaded. Objects that come to life together all get
    /// this before any gets `OnEnable`.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first update or physics step.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}

    /// Once, after `OnDisable`, if `OnCreate` ran. Whatever is destroyed in the same frame is still there.
    virtual void OnDestroy() {}

    /// A live component's world pose is out of date. There is no further call until someone reads the pose. This
    /// comes in the middle of the move, so only take note of it.
    virtual void OnMoved() noexcept {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Transform;

    enum class Stage : std::uint8_t { Dormant, Creating, Created, Destroyed };
    static constexpr int Unlisted = -1;
    static constexpr int NotOverridden = -2;

    // Every frame, while live. Each of these defaults takes the component off its list for good, which is what
    // makes an idle component free; they are private so that no override calls them.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    /// For the engine's own: it is created and enabled ahead of the components that come to life with it, so that
    /// their hooks find it at work.
    virtual bool WakesEarly() const { return false; }

    SceneObject* _owner = nullptr;
    const TypeInfo* _type = nullptr;
    std::array<int, 3> _places = {Unlisted, Unlisted, Unlisted};
    Stage _stage = Stage::Dormant;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isDoomed = false;
    bool _hadFirstFrame = false;
    bool _hasRoutines = false;
};

/// Removes the component at the end of the frame. Its object stays.
void Destroy(Component& component);

} // namespace fennick::inline engine
