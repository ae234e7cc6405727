#pragma once

#include "engine/camera/Camera.h"
#include "events/channel/EventDisposal.h"

namespace fennick::presentation {

/// Gives a camera another culling mask from the level's load until its cut scene has ended.
class CullingMaskSwitcher final : public Component {
public:
    static void Describe(TypeBuilder<CullingMaskSwitcher>& type);

    /// The cut scene's mask.
    void DisableFX();

    /// The mask that the camera had on the first frame.
    void EnableFX();

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposal.Dispose(); }

    Handle<Camera> _camera;
    LayerMask _cullingMaskForCutScene;
    events::EventDisposal _disposal;
    LayerMask _defaultCullingMask = LayerMask::Everything();
};

} // namespace fennick::presentation
