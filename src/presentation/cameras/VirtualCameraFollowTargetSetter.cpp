/*
 * Points the virtual camera on the same object at a transform that arrives by a direct call, a
 * described operation or the `SetCameraFollowTarget` event. All of these end in the one-argument
 * `SetTarget`, which writes to the camera found in `OnCreate`, so none of them may run before it.
 */
#include "presentation/cameras/VirtualCameraFollowTargetSetter.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"

namespace fennick::presentation {

void VirtualCameraFollowTargetSetter::Describe(TypeBuilder<VirtualCameraFollowTargetSetter>& type) {
    type.Namespace("Corvane.Misc.VirtualCameras")
        .Requires<VirtualCamera>()
        .Operation("ResetTarget", &VirtualCameraFollowTargetSetter::ResetTarget)
        .Operation<Handle<Transform>>("SetTarget", [](VirtualCameraFollowTargetSetter& setter,
                                                      const Handle<Transform>& target) { setter.SetTarget(target); });
}

void VirtualCameraFollowTargetSetter::OnCreate() {
    _camera = Owner().Find<VirtualCamera>();
    // The handler captures `this`, so the subscription goes into `_disposal`, which `OnDestroy`
    // disposes of.
    events::EventManager::Add<Handle<Transform>>(VirtualCameraEvents::SetCameraFollowTarget,
                                                 {this, [this](const Handle<Transform>& target) { SetTarget(target); }})
        .AddTo(_disposal);
}

void VirtualCameraFollowTargetSetter::SetTarget(const Handle<Transform>& newTarget) {
    _camera->SetFollowTarget(newTarget);
}

void VirtualCameraFollowTargetSetter::SetTarget(const Handle<Transform>& newTarget, bool isMainFollow) {
    SetTarget(newTarget);
    if (isMainFollow) {
        // The event and the `SetTarget` operation never reach this line: after a main target A and
        // an event with B, `ResetTarget` goes back to A.
        _mainFollow = newTarget;
    }
}

void VirtualCameraFollowTargetSetter::ResetTarget() {
    SetTarget(_mainFollow);
}

void VirtualCameraFollowTargetSetter::CopyTarget(VirtualCamera& camera) const {
    camera.SetFollowTarget(_camera->FollowTarget());
}

} // namespace fennick::presentation
