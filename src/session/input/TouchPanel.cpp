/*
 * Forwards presses to listeners as screen points while checking is on, and keeps one shared handle
 * to the latest panel.
 */
#include "session/input/TouchPanel.h"

#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"

namespace fennick::session {

void TouchPanel::Describe(TypeBuilder<TouchPanel>& type) {
    type.Field("_mainCamera", &TouchPanel::_mainCamera)
        .Field("_blockMask", &TouchPanel::_blockMask)
        .Field("_isCheckBuilding", &TouchPanel::_isCheckBuilding)
        .Operation("SetIsCheckRaycast", &TouchPanel::SetIsCheckRaycast);
}

// Flag and mask change together, so that the mask blocks the pointer just when presses are
// forwarded.
void TouchPanel::SetIsCheckRaycast(bool isChecking) {
    _isCheckBuilding = isChecking;
    _blockMask->SetBlocksPointer(isChecking);
}

void TouchPanel::OnDestroy() {
    // A newer panel may have taken the shared handle already, and must keep it when an older one
    // goes.
    if (_instance->GetObject() == this) {
        *_instance = nullptr;
    }
}

void TouchPanel::OnPointerDown(const PointerEvent& event) {
    if (_isCheckBuilding && PointerPos.HasListeners()) {
        PointerPos.Invoke(event.position);
    }
}

} // namespace fennick::session
