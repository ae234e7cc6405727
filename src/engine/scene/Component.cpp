/*
 * Connects a component to the services that drive it: Lifecycle settles its state and dooms it,
 * and RoutineScheduler runs its routines. A flag notes that routines were started, so that a
 * component without them skips the search through the scheduler's list.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace fennick::inline engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Field("enabled", &Component::_isEnabled).Operation("SetEnabled", &Component::SetEnabled);
}

Transform& Component::GetTransform() const {
    return _owner->GetTransform();
}

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) == isEnabled) {
        return;
    }
    // Only WhileEnabled routines end here, before Lifecycle acts on the change; those of the other
    // two lives carry on.
    if (!isEnabled && _hasRoutines) {
        RoutineScheduler::Get().StopAll(*this, RoutineLife::WhileEnabled);
    }
    Lifecycle::Get().Settle(*this);
}

bool Component::IsDoomed() const {
    return _isDoomed || _owner->IsDoomed();
}

RoutineHandle Component::StartRoutine(Routine routine, RoutineLife life) {
    if ((!_owner->IsActiveInHierarchy() && life != RoutineLife::WhileAlive) || _stage == Stage::Destroyed) {
        Log::Error("{} cannot start a routine: it is inactive or destroyed", Label());
        return {};
    }
    // Set before Start, which runs the routine to its first wait: that code may already disable
    // the component or stop its routines.
    _hasRoutines = true;
    return RoutineScheduler::Get().Start(*this, std::move(routine), life);
}

void Component::StopRoutines() {
    // Cleared first, because destructors of the stopped routines' locals may start new ones and
    // set it again.
    if (std::exchange(_hasRoutines, false)) {
        RoutineScheduler::Get().StopAll(*this);
    }
}

std::string Component::Label() const {
    return _owner ? fmt::format("{} on {}", _type->name, _owner->Label()) : Object::Label();
}

// Reached only where a subclass has no override, so the first call reports that there is nothing
// to run.
void Component::OnPhysicsStep() {
    Lifecycle::Get().Excuse(*this, FrameHook::PhysicsStep);
}

void Component::OnUpdate() {
    Lifecycle::Get().Excuse(*this, FrameHook::Update);
}

void Component::OnLateUpdate() {
    Lifecycle::Get().Excuse(*this, FrameHook::LateUpdate);
}

void Destroy(Component& component) {
    // A transform is itself a component, recognised here by being its own object's transform.
    if (&component == &component.GetTransform()) {
        throw InvalidOperationError("A transform goes only with its object: destroy " + component.Owner().Label());
    }
    Lifecycle::Get().Doom(component);
}

} // namespace fennick::inline engine
