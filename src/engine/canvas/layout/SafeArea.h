#pragma once

#include "engine/canvas/CanvasPart.h"

namespace fennick::inline engine {

/// Anchors a child of a screen canvas to the part of the screen that no notch or system bar covers.
class SafeArea final : public CanvasPart {
private:
    void OnEnable() override { Arrange(); }
    void Arrange() override;
};

} // namespace fennick::inline engine
