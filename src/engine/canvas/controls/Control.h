#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/Pointer.h"

namespace fennick::inline engine {

/// Base of what the player operates. It gives its object, and all below it, a pressed look and a locked one.
/// Something there must catch the pointer for it: usually an `Image`.
class Control : public CanvasPart, public PointerListener {
public:
    static void Describe(TypeBuilder<Control>& type);

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// Live, interactable, and in no group that is not.
    bool IsUsable() const;

protected:
    Control(float pressedScale, const Color& pressedTint) : _pressedScale(pressedScale), _pressedTint(pressedTint) {}

    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void Affect(CanvasState& state) const override;
    bool IsLocked() const;

    bool _isInteractable = true;
    float _pressedScale;
    Color _pressedTint;
    Color _lockedTint = {0.78f, 0.78f, 0.82f, 1};
    float _lockedSaturation = 0.15f;

    bool _isPressed = false;
    std::optional<double> _releasedAt;
};

} // namespace fennick::inline engine
