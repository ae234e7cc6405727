/*
 * Moves the player through the levels and drives the scene's generators. The load methods pick a
 * level from `LevelsConfig`, set the current count and hand the level to `Generate`, which cleans
 * up, builds and then signals. State shared by the whole run holds the manager's instance, the
 * cached `LevelIndex` and the level generated last, while the two saved numbers go through
 * `SaveManager`. A manager must have been created before anything is generated.
 */
#include "session/levels/LevelManager.h"

#include "engine/core/Errors.h"
#include "engine/data/References.h"
#include "engine/data/TypeBuilder.h"
#include "persistence/analytics/AnalyticsExtensions.h"
#include "persistence/analytics/VariableTracker.h"
#include "persistence/saving/SaveManager.h"
#include "persistence/stats/CurrentLevel.h"
#include "session/levels/LevelsConfig.h"

#include <stdexcept>

namespace fennick::session {

using persistence::SaveManager;

namespace {
constexpr std::string_view LevelIndexKey = "LevelIndex";
constexpr std::string_view RealLevelIndexKey = "RealLevelIndex";
} // namespace

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    // Names the key of the tracked variable that the manager feeds.
    type.Namespace("Corvane.Core.Runtime.Levels")
        .Attribute(persistence::TrackableAttribute(PASSED_LEVELS_KEY))
        .Field("Generators", &LevelManager::_generators)
        // So that data can have a scene's manager build its level.
        .Operation("Restart", [](LevelManager&) { Restart(); });
}

int LevelManager::LevelIndex() {
    if (!_state->levelIndex) {
        _state->levelIndex = SaveManager::Load(LevelIndexKey, 0);
    }
    return _state->levelIndex.value();
}

void LevelManager::SetLevelIndex(int index) {
    // Cached before the signal, so a listener that reads `LevelIndex` gets the new number.
    _state->levelIndex = index;
    _state->levelIndexChanged.Invoke(index);
    SaveManager::Save(LevelIndexKey, index);
}

int LevelManager::LastOpenedLevelIndex() {
    return SaveManager::Load(RealLevelIndexKey, 0);
}

void LevelManager::SetLastOpenedLevelIndex(int index) {
    SaveManager::Save(RealLevelIndexKey, index);
}

int LevelManager::CurrentLevelIndex() {
    return persistence::CurrentLevel::Index();
}

void LevelManager::SetCurrentLevelIndex(int index) {
    persistence::CurrentLevel::SetIndex(index);
}

void LevelManager::OnEnable() {
    // Hands over the present value as well as the signal, so tracking starts from the saved number
    // and not from the next change.
    persistence::VariableTracker::StartTrack(PASSED_LEVELS_KEY, LevelIndex(), _state->levelIndexChanged);
}

void LevelManager::OnDisable() {
    persistence::VariableTracker::EndTrack(PASSED_LEVELS_KEY);
}

Asset<LevelDataBase> LevelManager::Pick(int index) {
    if (index < 0) {
        throw std::range_error(fmt::format("There is no level {}", index));
    }
    const LevelsConfig& levels = *LevelsConfig::Instance();
    const int tutorials = static_cast<int>(levels.Tutorial().size());
    if (index < tutorials) {
        return levels.Tutorial()[index];
    }
    const int mains = static_cast<int>(levels.Main().size());
    if (mains == 0) {
        throw InvalidOperationError(fmt::format("There is no main level to follow the {} of the tutorial", tutorials));
    }
    // With 3 tutorial and 5 main levels, index 10 gives 10 - 3 = 7, which wraps to main level 2.
    const auto wrapped = static_cast<int>(Repeat(static_cast<float>(index - tutorials), static_cast<float>(mains)));
    // `Repeat` works in floats, so the clamp keeps a result rounded up to `mains` inside the list.
    return levels.Main()[std::min(wrapped, mains - 1)];
}

Asset<LevelDataBase> LevelManager::LastLevelData() {
    return Pick(LevelIndex());
}

Asset<LevelDataBase> LevelManager::PreviewLevelData(int levelIndex) {
    if (levelIndex - 1 < 0) {
        throw std::range_error(fmt::format("There is no level before {}", levelIndex));
    }
    return Pick(levelIndex - 1);
}

Asset<LevelDataBase> LevelManager::NextLevelData(int levelIndex) {
    if (levelIndex + 1 < 0) {
        throw std::range_error(fmt::format("There is no level after {}", levelIndex));
    }
    return Pick(levelIndex + 1);
}

void LevelManager::Generate(Asset<LevelDataBase> level) {
    if (!_state->instance) {
        throw NullReferenceError("There is no level manager to generate a level");
    }
    // A copy, as a generator may come or go meanwhile.
    const std::vector<Handle<LevelGeneratorBase>> generators = _state->instance->_generators;
    // Nothing has been built before the run's first level, so there is nothing to take down.
    if (!_state->isFirstInit) {
        for (const Handle<LevelGeneratorBase>& generator : generators) {
            generator->CleanUp();
        }
    }
    for (const Handle<LevelGeneratorBase>& generator : generators) {
        // An exception here ends the whole call: later generators don't build, no signal is sent
        // and `currentLevelData` keeps its old value.
        generator->Generate(level);
    }
    _state->levelLoaded.Invoke();
    _state->currentLevelData = level;
    _state->isFirstInit = false;
}

void LevelManager::Restart() {
    // The count shown jumps to the last one opened, while the level itself comes from
    // `LevelIndex`. `UnlockNextLevel` advances both together, so they point to the same level.
    SetCurrentLevelIndex(LastOpenedLevelIndex());
    Generate(LastLevelData());
}

void LevelManager::LoadNextLevel() {
    // Picked before the count moves, so a throw leaves `CurrentLevelIndex` as it was.
    const Asset<LevelDataBase> level = NextLevelData(CurrentLevelIndex());
    SetCurrentLevelIndex(CurrentLevelIndex() + 1);
    Generate(level);
}

void LevelManager::LoadPreviewLevel() {
    const Asset<LevelDataBase> level = PreviewLevelData(CurrentLevelIndex());
    SetCurrentLevelIndex(CurrentLevelIndex() - 1);
    Generate(level);
}

void LevelManager::NextLevel() {
    // With 6 opened and 4 shown, this loads 5 and saves neither of the two numbers. With 6 shown,
    // it unlocks 7 and shows that.
    if (CurrentLevelIndex() != LastOpenedLevelIndex()) {
        LoadNextLevel();
    } else {
        UnlockNextLevel();
        Restart();
    }
}

void LevelManager::UnlockNextLevel() {
    SetLevelIndex(LevelIndex() + 1);
    const int index = LevelIndex();
    SetLastOpenedLevelIndex(LastOpenedLevelIndex() + 1);
    const LevelsConfig& levels = *LevelsConfig::Instance();
    const int tutorials = static_cast<int>(levels.Tutorial().size());
    // With 3 tutorial and 5 main levels, `LevelIndex` 7 becomes 8, and 8 - 3 = 5 reaches the end,
    // so it returns to 3, the first main level. `LastOpenedLevelIndex` goes on to 8. Listeners
    // hear both 8 and 3.
    if (index - tutorials >= static_cast<int>(levels.Main().size())) {
        SetLevelIndex(tutorials);
    }
}

bool LevelManager::IsTutorialLevelIndex(int index) {
    const std::vector<Asset<LevelDataBase>>& tutorial = LevelsConfig::Instance()->Tutorial();
    // True only if the tutorial level at `index` is also the one generated last, so it is false
    // for a valid tutorial index while a main level is shown.
    return index >= 0 && index < static_cast<int>(tutorial.size()) && _state->currentLevelData &&
           tutorial[index] == _state->currentLevelData;
}

} // namespace fennick::session
