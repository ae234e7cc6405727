#pragma once

#include "engine/canvas/Anchors.h"
#include "engine/canvas/CanvasPart.h"

#include <optional>

namespace fennick::inline engine {

/// Gives its rectangle other anchors (with their middle for its pivot) and another position while its screen canvas is
/// wide, and its own back when it narrows again, so that a layout made for a tall phone can spread out in a landscape
/// window.
class WidePlacement final : public CanvasPart {
public:
    static void Describe(TypeBuilder<WidePlacement>& type);

private:
    void OnEnable() override { Arrange(); }
    void Arrange() override;

    Anchors _anchors;
    Vector2 _position{0};
    /// The canvas's width over its height from which it counts as wide.
    float _aspect = 1.2f;

    bool _isWide = false;
    /// The rectangle's own place, kept while the wide one stands.
    struct Place {
        Anchors anchors;
        Vector2 pivot;
        Vector2 position;
    };
    std::optional<Place> _narrow;
};

} // namespace fennick::inline engine
