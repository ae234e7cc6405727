#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {

/// Sends its object `OnBecameVisible` and `OnBecameInvisible` as it enters and leaves the main camera's view, with
/// or without a display. Being hidden behind something does not count. It starts invisible, and is so while disabled.
class VisibilityProbe final : public Component {
public:
    static void Describe(TypeBuilder<VisibilityProbe>& type);

    bool IsVisible() const { return _isVisible; }

private:
    friend class Rendering;

    void OnEnable() override;
    void OnDisable() override;

    Bounds WorldBounds() const;
    void SetVisible(bool isVisible);

    /// The box that is watched, in world units, where the object has no renderer.
    Vector3 _size = Vector3(1);
    bool _isVisible = false;
};

} // namespace fennick::inline engine
