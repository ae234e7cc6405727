#pragma once

#include "engine/camera/VirtualCamera.h"

#include <memory>
#include <vector>

namespace fennick::presentation {

/// How one virtual camera takes over from another.
class IVirtualCameraSwitchMode {
public:
    static void Describe(TypeBuilder<IVirtualCameraSwitchMode>& type);

    virtual ~IVirtualCameraSwitchMode() = default;

    /// Either may be empty.
    virtual void Switch(const Handle<VirtualCamera>& current, const Handle<VirtualCamera>& newActive) = 0;

    /// Puts a camera in its state before any switch.
    virtual void Reset(VirtualCamera& cameraBase) = 0;
};

/// Lowers the priority of the camera left and raises that of the one taken.
class VirtualCameraPrioritySwitchMode final : public IVirtualCameraSwitchMode {
public:
    static void Describe(TypeBuilder<VirtualCameraPrioritySwitchMode>& type);

    VirtualCameraPrioritySwitchMode() = default;
    VirtualCameraPrioritySwitchMode(int defaultPriority, int step) : _defaultPriority(defaultPriority), _step(step) {}

    void Switch(const Handle<VirtualCamera>& current, const Handle<VirtualCamera>& newActive) override;
    void Reset(VirtualCamera& cameraBase) override;

private:
    int _defaultPriority = 10;
    int _step = 1;
};

/// Deactivates the camera left and activates the one taken.
class VirtualCameraActivationSwitchMode final : public IVirtualCameraSwitchMode {
public:
    static void Describe(TypeBuilder<VirtualCameraActivationSwitchMode>& type);

    void Switch(const Handle<VirtualCamera>& current, const Handle<VirtualCamera>& newActive) override;
    void Reset(VirtualCamera& cameraBase) override;
};

/// Goes from one of its virtual cameras to another, beginning with its start camera on its first frame.
class VirtualCameraSwitcher final : public Component {
public:
    static void Describe(TypeBuilder<VirtualCameraSwitcher>& type);

    VirtualCameraSwitcher();

    void ChangeCamera(const Handle<VirtualCamera>& newActiveCamera);

    /// The camera after the current one in the list, round to the first. Nothing with no cameras.
    void SetNext();

    /// Switches by priority, among every virtual camera below, inactive ones too.
    void Reset();

    Handle<VirtualCamera> Current() const { return _current; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { ChangeCamera(_startCamera); }

    std::unique_ptr<IVirtualCameraSwitchMode> _type;
    Handle<VirtualCamera> _startCamera;
    std::vector<Handle<VirtualCamera>> _cameras;
    Handle<VirtualCamera> _current;
};

} // namespace fennick::presentation
