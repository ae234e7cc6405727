/*
 * Builds template levels by copying them into the scene, and registers the runner generator, which
 * builds nothing. `Generate` in the base calls `StartGeneration`, and `OnCleanUp` must come before
 * the next one, since `_level` holds a single copy.
 */
#include "session/levels/LevelGenerators.h"

#include "engine/data/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace fennick::session {

void SimpleLevelGenerator::Describe(TypeBuilder<SimpleLevelGenerator>& type) {
    type.Namespace("Corvane.Core.Runtime.Levels").Base<LevelGenerator<TemplateLevelData>>();
}

void SimpleLevelGenerator::StartGeneration(Asset<TemplateLevelData> levelData) {
    const Asset<Template> level = levelData->GetTemplate();
    // Checked before `_level` changes, so a failure keeps the old handle.
    if (!level) {
        throw NullReferenceError(fmt::format("The level {} has no template", levelData->Name()));
    }
    _level = Instantiate(*level);
}

void SimpleLevelGenerator::OnCleanUp() {
    if (_level) {
        Destroy(*_level);
    }
    _level = {};
}

void RunnerLevelGenerator::Describe(TypeBuilder<RunnerLevelGenerator>& type) {
    type.Namespace("Corvane.Core.Runtime.Levels").Base<LevelGenerator<RunnerLevelData>>();
}

} // namespace fennick::session
