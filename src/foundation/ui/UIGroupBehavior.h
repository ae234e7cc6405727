#pragma once

#include "engine/canvas/CanvasGroup.h"

namespace fennick::foundation {

/// A piece of the interface that shows and hides through the canvas group on its object.
class UIGroupBehavior : public Component {
public:
    static void Describe(TypeBuilder<UIGroupBehavior>& type);

    Handle<CanvasGroup> Group();

    /// Hidden, it is transparent and lets the pointer through. Its object stays active, and its controls unlocked.
    void SetActive(bool isActive);

protected:
    void OnCreate() override { Group(); }

private:
    Handle<CanvasGroup> _canvasGroup;
};

} // namespace fennick::foundation
