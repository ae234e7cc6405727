/*
 * Each helper turns the screen's safe area into anchors for its own panels, and a shared record
 * tells when that has to be done again. OnCreate puts the helper on the shared list and OnDestroy
 * takes it off; the one at the front compares the screen with the record in OnUpdate. A new safe
 * area re-anchors the whole list, whereas a turn or a new window size only updates the record and
 * invokes a signal.
 */
#include "foundation/ui/CanvasHelper.h"

#include "engine/core/Errors.h"
#include "engine/data/TypeBuilder.h"
#include "engine/device/OperatingSystem.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace fennick::foundation {

void CanvasHelper::Describe(TypeBuilder<CanvasHelper>& type) {
    type.Namespace("Corvane.Modules.Utils.Helpers")
        .Requires<Canvas>()
        .Field("upPanel", &CanvasHelper::_upPanel)
        .Field("canvas", &CanvasHelper::_canvas)
        .Field("rectTransform", &CanvasHelper::_rectTransform)
        .Field("safeAreaTransform", &CanvasHelper::_safeAreaTransform)
        .Field("safeAreaTransformNotDown", &CanvasHelper::_safeAreaTransformNotDown)
        .Operation("ApplySafeArea", &CanvasHelper::ApplySafeArea)
        .Operation("Reset", &CanvasHelper::Reset);
}

Vector2 CanvasHelper::GetCanvasSize() {
    if (helpers().empty()) {
        throw InvalidOperationError("there is no CanvasHelper to measure the canvas by");
    }
    return helpers().front()->_rectTransform->Size();
}

Vector2 CanvasHelper::GetSafeAreaSize() {
    for (const Handle<CanvasHelper>& helper : helpers()) {
        if (helper->_safeAreaTransform) {
            return helper->_safeAreaTransform->Size();
        }
    }
    // With an empty list the loop finds nothing either, so this call throws as GetCanvasSize does.
    return GetCanvasSize();
}

void CanvasHelper::ApplySafeArea() {
    if (!_safeAreaTransform) {
        return;
    }
    const Rect& safeArea = Screen::Get().SafeArea();
    const Vector2 canvasPixels = (_canvas ? *_canvas : Owner().Require<Canvas>()).PixelRect().Size();
    // Anchors are fractions of the canvas. On 1000 by 2000 pixels, a safe area from (0, 100) to
    // (1000, 1900) gives min (0, 0.05) and max (1, 0.95), and the upper panel takes the strip from
    // 0.95 to 1.
    const Vector2 min = safeArea.min / canvasPixels;
    const Vector2 max = safeArea.max / canvasPixels;
    if (_upPanel) {
        _upPanel->SetAnchors({{0, max.y}, {1, 1}});
    }
    if (_safeAreaTransformNotDown) {
        _safeAreaTransformNotDown->SetAnchors({{_safeAreaTransformNotDown->AnchorMin().x, min.y}, max});
    }
    _safeAreaTransform->SetAnchors({min, max});
}

void CanvasHelper::Reset() {
    _canvas = Owner().Find<Canvas>();
    _rectTransform = Owner().Find<AnchoredRect>();
}

void CanvasHelper::OnCreate() {
    // One missing handle is enough for Reset to look up both, which also replaces the one that was
    // set.
    if (!_canvas || !_rectTransform) {
        Reset();
    }
    Shared& shared = *_shared;
    if (std::ranges::find(shared.helpers, Handle<CanvasHelper>(this)) == shared.helpers.end()) {
        shared.helpers.emplace_back(this);
    }
    // Only the first helper fills the record. Without this the first update would compare the
    // screen with default values and report a change that never happened.
    if (!shared.screenChangeVarsInitialized) {
        const Screen& screen = Screen::Get();
        shared.lastOrientation = screen.Orientation();
        shared.lastResolution = screen.Size();
        shared.lastSafeArea = screen.SafeArea();
        shared.screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void CanvasHelper::OnUpdate() {
    // When the front helper is destroyed, the next in the list moves up and takes over the watch.
    if (helpers().empty() || helpers().front().Get() != this) {
        return;
    }
    if (OperatingSystem::Get().IsMobile()) {
        if (Screen::Get().Orientation() != _shared->lastOrientation) {
            OrientationChange();
        }
        // Checked after the turn, so listeners to the turn run before the panels move to the new
        // safe area.
        SafeAreaChange();
    } else {
        ResolutionChange();
    }
}

void CanvasHelper::OnDestroy() {
    std::erase_if(_shared->helpers, [this](const Handle<CanvasHelper>& helper) { return helper.Get() == this; });
}

void CanvasHelper::OrientationChange() {
    Shared& shared = *_shared;
    const Screen& screen = Screen::Get();
    shared.lastOrientation = screen.Orientation();
    shared.lastResolution = screen.Size();
    shared.isLandscape = IsLandscape(screen.Orientation());
    // Invoked last, so that a listener asking isLandscape() gets the new answer.
    shared.onOrientationChange.Invoke();
}

void CanvasHelper::SafeAreaChange() {
    Shared& shared = *_shared;
    if (Screen::Get().SafeArea() == shared.lastSafeArea) {
        return;
    }
    shared.lastSafeArea = Screen::Get().SafeArea();
    for (const Handle<CanvasHelper>& helper : shared.helpers) {
        helper->ApplySafeArea();
    }
}

void CanvasHelper::ResolutionChange() {
    Shared& shared = *_shared;
    const Vector2 size = Screen::Get().Size();
    if (size == shared.lastResolution) {
        return;
    }
    shared.lastResolution = size;
    // A square window counts as not landscape.
    shared.isLandscape = size.x > size.y;
    shared.onResolutionChange.Invoke();
}

} // namespace fennick::foundation
