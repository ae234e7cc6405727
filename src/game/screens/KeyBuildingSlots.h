#pragma once

#include "engine/scene/Component.h"
#include "events/channel/EventDisposal.h"

#include <vector>

namespace fennick::game {

/// Lays out the key-building display for the level that loads: one slot for each of its key buildings, in a row
/// centred on its own object, and the spare slots hidden. The images within the slots are the progress display's.
class KeyBuildingSlots final : public Component {
public:
    static void Describe(TypeBuilder<KeyBuildingSlots>& type);

    /// Shows as many slots as the current level has key buildings.
    void Arrange();

    int ShownSlots() const { return _shown; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposal.Dispose(); }

    std::vector<Handle<SceneObject>> _slots;
    float _spacing = 40;
    events::EventDisposal _disposal;
    int _shown = 0;
};

} // namespace fennick::game
