/*
 * Hands over between virtual cameras through an exchangeable switch mode, which works on
 * priorities or on activation. `OnCreate` has the mode reset the listed cameras, the first frame
 * switches to the start camera, and later changes go through `ChangeCamera`. The modes keep no
 * record of who is current, so `_current` must follow each switch for the next one to act on the
 * right camera.
 */
#include "presentation/cameras/VirtualCameraSwitcher.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace fennick::presentation {

void IVirtualCameraSwitchMode::Describe(TypeBuilder<IVirtualCameraSwitchMode>& type) {
    type.Namespace("Corvane.Misc.VirtualCameras.Switching").Abstract();
}

void VirtualCameraPrioritySwitchMode::Describe(TypeBuilder<VirtualCameraPrioritySwitchMode>& type) {
    type.Namespace("Corvane.Misc.VirtualCameras.Switching")
        .Base<IVirtualCameraSwitchMode>()
        .Field("_defaultPriority", &VirtualCameraPrioritySwitchMode::_defaultPriority)
        .Field("_step", &VirtualCameraPrioritySwitchMode::_step);
}

void VirtualCameraPrioritySwitchMode::Switch(const Handle<VirtualCamera>& current,
                                             const Handle<VirtualCamera>& newActive) {
    if (current) {
        // Priorities move by a step from whatever they are, not to fixed values, so the changes
        // must come in pairs. With a step of 1, going from a camera at 11 to one at 10 leaves them
        // at 10 and 11.
        current->SetPriority(current->Priority() - _step);
    }
    if (newActive) {
        newActive->SetPriority(newActive->Priority() + _step);
    }
}

void VirtualCameraPrioritySwitchMode::Reset(VirtualCamera& cameraBase) {
    cameraBase.SetPriority(_defaultPriority);
}

void VirtualCameraActivationSwitchMode::Describe(TypeBuilder<VirtualCameraActivationSwitchMode>& type) {
    type.Namespace("Corvane.Misc.VirtualCameras.Switching").Base<IVirtualCameraSwitchMode>();
}

void VirtualCameraActivationSwitchMode::Switch(const Handle<VirtualCamera>& current,
                                               const Handle<VirtualCamera>& newActive) {
    // The order matters when both handles name the same camera, as when the first frame switches
    // to the start camera with none current yet: it goes off, then on, and ends active. The other
    // way round it would end inactive.
    if (current) {
        current->Owner().SetActive(false);
    }
    if (newActive) {
        newActive->Owner().SetActive(true);
    }
}

void VirtualCameraActivationSwitchMode::Reset(VirtualCamera& cameraBase) {
    cameraBase.Owner().SetActive(false);
}

void VirtualCameraSwitcher::Describe(TypeBuilder<VirtualCameraSwitcher>& type) {
    type.Namespace("Corvane.Misc.VirtualCameras.Switching")
        .Field("_type", &VirtualCameraSwitcher::_type)
        .Field("_startCamera", &VirtualCameraSwitcher::_startCamera)
        .Field("_cameras", &VirtualCameraSwitcher::_cameras)
        .AfterRead([](VirtualCameraSwitcher& switcher) { Expect(!!switcher._type, "a switch mode"); })
        .Operation("SetNext", &VirtualCameraSwitcher::SetNext)
        .Operation("Reset", &VirtualCameraSwitcher::Reset);
}

VirtualCameraSwitcher::VirtualCameraSwitcher() : _type(std::make_unique<VirtualCameraPrioritySwitchMode>()) {}

void VirtualCameraSwitcher::OnCreate() {
    for (const Handle<VirtualCamera>& camera : _cameras) {
        if (camera) {
            _type->Reset(*camera);
        }
    }
}

void VirtualCameraSwitcher::ChangeCamera(const Handle<VirtualCamera>& newActiveCamera) {
    if (!_current) {
        // With no current camera yet, the start camera counts as the one being left, so the mode
        // also acts on it when the first switch goes elsewhere.
        _current = _startCamera;
    }
    _type->Switch(_current, newActiveCamera);
    _current = newActiveCamera;
}

void VirtualCameraSwitcher::SetNext() {
    if (_cameras.empty()) {
        return;
    }
    // A current camera that is not in the list counts as standing before the first.
    std::size_t index = 1;
    if (_current) {
        const auto found = std::ranges::find(_cameras, _current);
        index = found == _cameras.end() ? 0 : static_cast<std::size_t>(found - _cameras.begin()) + 1;
    }
    // Wraps past the end: with three cameras and the last one current, the index is 3 and becomes
    // 0. With no current camera it is still 1, which a list of one also turns into 0.
    if (index >= _cameras.size()) {
        index = 0;
    }
    ChangeCamera(_cameras[index]);
}

void VirtualCameraSwitcher::Reset() {
    // Only the mode and the list change here. The cameras found keep their priorities, and
    // `_current` stays even if it is not among them, in which case `SetNext` goes to the first.
    _type = std::make_unique<VirtualCameraPrioritySwitchMode>(10, 1);
    _cameras = Owner().FindAllInChildren<VirtualCamera>(Search::All);
}

} // namespace fennick::presentation
