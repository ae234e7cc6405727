/*
 * Swaps a camera's culling mask between a configured one and the one it started with, on two level
 * events or through the named operations.
 */
#include "presentation/cameras/CullingMaskSwitcher.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "events/channel/EventKeys.h"
#include "events/channel/EventManager.h"

namespace fennick::presentation {

void CullingMaskSwitcher::Describe(TypeBuilder<CullingMaskSwitcher>& type) {
    type.Field("_camera", &CullingMaskSwitcher::_camera)
        .Field("_cullingMaskForCutScene", &CullingMaskSwitcher::_cullingMaskForCutScene)
        .Operation("DisableFX", &CullingMaskSwitcher::DisableFX)
        .Operation("EnableFX", &CullingMaskSwitcher::EnableFX);
}

void CullingMaskSwitcher::OnFirstFrame() {
    using events::EventManager;
    // The handlers point at this object, so both go into `_disposal`, which is disposed of in
    // `OnDestroy`.
    EventManager::Add(events::LevelEnum::LevelLoaded, {this, &CullingMaskSwitcher::DisableFX}).AddTo(_disposal);
    EventManager::Add(events::LevelEnum::CutSceneEnded, {this, &CullingMaskSwitcher::EnableFX}).AddTo(_disposal);
    // Read just once: a mask that other code sets later is overwritten by the next `EnableFX`.
    _defaultCullingMask = _camera->CullingMask();
}

void CullingMaskSwitcher::DisableFX() {
    _camera->SetCullingMask(_cullingMaskForCutScene);
}

void CullingMaskSwitcher::EnableFX() {
    _camera->SetCullingMask(_defaultCullingMask);
}

} // namespace fennick::presentation
