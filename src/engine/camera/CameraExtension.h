#pragma once

#include "engine/camera/CameraState.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {

/// Base of components that, while enabled, correct the shot of the virtual camera on their object.
class CameraExtension : public Component {
public:
    /// The body stage has placed the camera, which has yet to aim and shake.
    virtual void OnBodyPlaced(CameraState& state) = 0;
};

} // namespace fennick::inline engine
