#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "events/channel/EventDisposal.h"

#include <vector>

namespace fennick::game {

class Level;

/// The key-building display of the in-game interface: one image for each key building that still stands.
class LevelProgressUI : public Component {
public:
    static void Describe(TypeBuilder<LevelProgressUI>& type);

    /// Shows every image and takes the level that is playing.
    void Init();
    void UpdateLevelProgress();
    void Reset();

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposal.Dispose(); }

    std::vector<Handle<Image>> _completePoints;
    events::EventDisposal _disposal;
    Handle<Level> _currentLevel;
};

} // namespace fennick::game
