#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "presentation/visual/VisualData.h"

namespace fennick::presentation {

/// An object that belongs to one look: it is active only while that look is in use.
class VisualVariant final : public Component {
public:
    static void Describe(TypeBuilder<VisualVariant>& type);

    bool IsUsed() const;

    /// Activates its object when its look is in use, and deactivates it otherwise.
    void ChangeVisual();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    static void UpdateAllVisuals(const VisualData& visual);

    Asset<VisualData> _visual;

    /// The variants that have had their first frame, for the length of a run.
    struct Registry {
        std::vector<Handle<VisualVariant>> visuals;
        bool isSubscribed = false;
    };

    static inline Static<Registry> _visuals;
};

/// Moves the game on to its next look.
class VisualSwitcher final : public Component {
public:
    static void Describe(TypeBuilder<VisualSwitcher>& type);

    void Switch();
};

} // namespace fennick::presentation
