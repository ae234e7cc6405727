/*
 * Carries a clip-playing component through each frame. Enabling it joins the list that
 * `Animations` steps; a step starts from the rest pose, has the subclass lay its motion over that,
 * shows the result and then fires the events that came due. The rig is made at the first step that
 * is not idle, and dropped when the object is deactivated.
 */
#include "engine/animation/AnimationDriver.h"

#include "engine/animation/Animations.h"
#include "engine/core/Time.h"

namespace fennick::inline engine {

namespace {

/// Searched from the last, so that a subclass's comes before its base's.
const OperationInfo* FindPlainOperation(const TypeInfo& type, std::string_view name) {
    const auto found = std::find_if(type.operations.rbegin(), type.operations.rend(),
                                    [&](const OperationInfo& each) { return !each.parameter && each.name == name; });
    return found != type.operations.rend() ? &*found : nullptr;
}

} // namespace

void AnimationDriver::Describe(TypeBuilder<AnimationDriver>& type) {
    type.Field("speed", &AnimationDriver::_speed)
        .Field("unscaledTime", &AnimationDriver::_usesUnscaledTime)
        .Operation("SetSpeed", &AnimationDriver::SetSpeed)
        .AfterRead([](const AnimationDriver& driver) { Expect(driver._speed >= 0, "a speed of 0 or more"); });
}

void AnimationDriver::OnEnable() {
    Animations::Get()._drivers.Add(*this);
}

void AnimationDriver::OnDisable() {
    // The object is still active, so only the component was disabled: rig and playheads stay, and
    // enabling it again carries on from there.
    if (Owner().IsActiveInHierarchy()) {
        return;
    }
    if (_rig) {
        _rig->Show(_rig->Rest());
    }
    _rig.reset();
    // Also ends the loop in `Step` when an event is what deactivated the object.
    _due.clear();
    Rewind();
}

void AnimationDriver::Step() {
    if (IsIdle()) {
        return;
    }
    if (!_rig) {
        Bind(_rig.emplace());
    }
    const float seconds = _usesUnscaledTime ? Time::Get().UnscaledDelta() : Time::Get().Delta();
    // Each frame begins at rest because tracks count from it; laid over the previous pose, their
    // offsets would pile up.
    _pose = _rig->Rest();
    _due.clear();
    Animate(seconds * _speed, *_rig, _pose, _due);
    _rig->Show(_pose);
    // Last of all, and by index: an event may play something else, or deactivate the object and so empty the list.
    for (std::size_t i = 0; i < _due.size() && IsLive() && !IsDoomed(); ++i) {
        Fire(*_due[i]);
    }
}

void AnimationDriver::Fire(const ClipEvent& event) {
    bool isHeard = false;
    const Handle<SceneObject> target = FindPart(Owner(), event.target);
    // Counted before the first call, so a component that an operation appends is not called for
    // this event.
    for (std::size_t i = 0, count = target ? target->Components().size() : 0; i < count; ++i) {
        Component& component = *target->Components()[i];
        const OperationInfo* operation = FindPlainOperation(component.Type(), event.operation);
        // A doomed component counts as having heard, which keeps the error below for names that
        // nothing answers to.
        isHeard |= operation != nullptr;
        if (!operation || component.IsDoomed()) {
            continue;
        }
        try {
            // Casting to `void*` gives the address of the whole object, which may differ from that
            // of its `Component` base.
            operation->invoke(dynamic_cast<void*>(&component), nullptr);
        } catch (...) {
            // Caught for each component, so one failure does not keep the others from being
            // called.
            Log::CurrentException(component.Label());
        }
    }
    if (!isHeard) {
        Log::Error("{}: no component of \"{}\" has the operation {}, which a clip calls", Label(), event.target,
                   event.operation);
    }
}

} // namespace fennick::inline engine
