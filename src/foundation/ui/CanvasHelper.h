#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "engine/device/Screen.h"

namespace fennick::foundation {

/// Fits a canvas's panels to the part of the screen that no notch or rounded corner covers, and tells when the
/// screen turns or changes size. All of them share one record of the screen, and only the first one created of
/// those still there watches it.
class CanvasHelper final : public Component {
public:
    static void Describe(TypeBuilder<CanvasHelper>& type);

    /// On a phone, when it is turned.
    static Signal<>& onOrientationChange() { return _shared->onOrientationChange; }

    /// Elsewhere, when the window changes size.
    static Signal<>& onResolutionChange() { return _shared->onResolutionChange; }

    /// As of the last turn or change of size; false until then.
    static bool isLandscape() { return _shared->isLandscape; }

    /// The live ones, in the order they were created.
    static const std::vector<Handle<CanvasHelper>>& helpers() { return _shared->helpers; }

    /// The size of the first one's canvas rectangle, in canvas units. Throws while there is none.
    static Vector2 GetCanvasSize();

    /// The size of the first safe-area rectangle, in list order; the canvas's where none has one.
    static Vector2 GetSafeAreaSize();

    /// Anchors the rectangles to the screen's safe area.
    void ApplySafeArea();

    /// Takes the canvas and its rectangle from its own object.
    void Reset();

private:
    struct Shared {
        Signal<> onOrientationChange;
        Signal<> onResolutionChange;
        bool isLandscape = false;
        std::vector<Handle<CanvasHelper>> helpers;
        bool screenChangeVarsInitialized = false;
        ScreenOrientation lastOrientation = ScreenOrientation::Portrait;
        Vector2 lastResolution;
        Rect lastSafeArea;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void OrientationChange();
    static void SafeAreaChange();
    static void ResolutionChange();

    static inline Static<Shared> _shared;

    Handle<AnchoredRect> _upPanel;
    Handle<Canvas> _canvas;
    Handle<AnchoredRect> _rectTransform;
    Handle<AnchoredRect> _safeAreaTransform;
    /// Keeps its own left edge.
    Handle<AnchoredRect> _safeAreaTransformNotDown;
};

} // namespace fennick::foundation
