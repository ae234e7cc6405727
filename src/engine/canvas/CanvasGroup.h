#pragma once

#include "engine/canvas/CanvasPart.h"

namespace fennick::inline engine {

/// Fades, locks or makes click-through its object and everything below. The three are independent: a group that
/// cannot be seen still stops the pointer until told not to.
class CanvasGroup final : public CanvasPart {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

private:
    void Affect(CanvasState& state) const override;

    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksPointer = true;
};

} // namespace fennick::inline engine
