#pragma once

#include "engine/camera/Camera.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Pointer.h"
#include "engine/core/Signal.h"
#include "engine/core/Static.h"

namespace fennick::session {

/// Passes on presses on a full-screen piece of the interface, as screen points.
class TouchPanel final : public Component, public PointerListener {
public:
    static void Describe(TypeBuilder<TouchPanel>& type);

    /// The one created last, until it is destroyed.
    static Handle<TouchPanel> Instance() { return *_instance; }

    bool IsCheckRaycast() const { return _isCheckBuilding; }

    /// Presses are passed on, and the mask takes the pointer, exactly while this is set.
    void SetIsCheckRaycast(bool isChecking);

    Signal<Vector2> PointerPos;

    /// Nothing raises it yet.
    Signal<Vector3> PointerInWorldPos;

private:
    void OnCreate() override { *_instance = this; }
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override;

    static inline Static<Handle<TouchPanel>> _instance;

    Handle<Camera> _mainCamera;
    Handle<Image> _blockMask;
    bool _isCheckBuilding = false;
};

} // namespace fennick::session
