#pragma once

#include "events/channel/EventDisposal.h"
#include "session/levels/LevelGenerator.h"

#include <memory>

namespace fennick::session {

/// Lays a track of segments along +z in front of the `LevelFocusPoint` while the game is on, and takes them away
/// behind it, until the level's finish is laid. `SetFinishPoint` carries the finish's point, or none after a clean-up.
class LegacyRunnerLevelGenerator final : public LevelGenerator<LegacyRunnerLevelData> {
public:
    static void Describe(TypeBuilder<LegacyRunnerLevelGenerator>& type);

    /// Oldest first.
    const std::vector<Handle<LevelSegmentBase>>& SegmentsInGame() const { return _segmentsInGame; }
    Handle<Transform> FinishPoint() const { return _finishPoint; }

private:
    void OnCreate() override;
    void OnDestroy() override { _disposal.Dispose(); }
    void OnUpdate() override;

    /// Throws for no level, a step that is not above 0, or a list of segments that the level needs and lacks.
    void StartGeneration(Asset<LegacyRunnerLevelData> levelData) override;
    void OnCleanUp() override;

    Handle<LevelSegmentBase> Place(const Asset<GameElement>& segment, float z);

    Handle<Transform> _parent;
    float _createDistance = 50;
    float _destroyDistance = 50;
    float _step = 10;
    std::vector<Handle<LevelSegmentBase>> _segmentsInGame;
    Handle<Transform> _finishPoint;
    Asset<LegacyRunnerLevelData> _data;
    std::unique_ptr<ISceneFactory<LevelSegmentBase>> _factory;
    events::EventDisposal _disposal;
};

} // namespace fennick::session
