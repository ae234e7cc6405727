#pragma once

#include "session/levels/LevelGenerator.h"

namespace fennick::session {

/// Copies a level's template into the scene whole.
class SimpleLevelGenerator final : public LevelGenerator<TemplateLevelData> {
public:
    static void Describe(TypeBuilder<SimpleLevelGenerator>& type);

private:
    void StartGeneration(Asset<TemplateLevelData> levelData) override;
    void OnCleanUp() override;

    Handle<SceneObject> _level;
};

/// Accepts runner levels, which need nothing built.
class RunnerLevelGenerator final : public LevelGenerator<RunnerLevelData> {
public:
    static void Describe(TypeBuilder<RunnerLevelGenerator>& type);

private:
    void StartGeneration(Asset<RunnerLevelData>) override {}
    void OnCleanUp() override {}
};

} // namespace fennick::session
