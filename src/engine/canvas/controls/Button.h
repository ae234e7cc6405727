#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/data/WiredEvent.h"

namespace fennick::inline engine {

/// Answers a tap.
class Button final : public Control {
public:
    static void Describe(TypeBuilder<Button>& type);

    Button() : Control(0.94f, {0.88f, 0.88f, 0.88f, 1}) {}

    /// What a tap does: nothing unless the button is usable.
    void Click();

    WiredEvent<> Clicked;

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }
};

} // namespace fennick::inline engine
