/*
 * Swaps between the player's base and the levels, one asset at a time, and moves the saved
 * progress on. The launch methods pick a path, a spawner method and an event, and LoadGameAsset
 * takes them through splash, load, spawn and event, with `_isLoading` set meanwhile. SpawnLevel
 * and SpawnPlayerBase each put their own object in place and remove the other's, so
 * `_currentLevel` and `_baseObj` tell where the player is. SendLevelCompleteActions advances the
 * index that the next launch reads.
 */
#include "game/flow/LevelsHandler.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "game/flow/Game.h"
#include "presentation/effects/ParticleManager.h"

namespace fennick::game {

using events::EventManager;
using events::LevelEnum;

void LevelsHandler::Describe(TypeBuilder<LevelsHandler>& type) {
    type.Field("_levelProgressionConfig", &LevelsHandler::_levelProgressionConfig)
        .Field("_splashPopup", &LevelsHandler::_splashPopup)
        .Field("_loadOnAwake", &LevelsHandler::_loadOnAwake)
        .Operation("LaunchNextLevel", &LevelsHandler::LaunchNextLevel)
        .Operation("LaunchPrevLevel", &LevelsHandler::LaunchPrevLevel)
        .Operation("LoadPlayerBase", &LevelsHandler::LoadPlayerBase);
}

LevelProgressionConfig& LevelsHandler::Progression() const {
    if (!_levelProgressionConfig) {
        throw NullReferenceError("The levels handler has no level progression");
    }
    return *_levelProgressionConfig;
}

int LevelsHandler::GetCurrentLevelIndex() const {
    return Progression().CurrentLevelIndex();
}

void LevelsHandler::OnFirstFrame() {
    Analytics::Get().Initialize();
    if (_loadOnAwake) {
        StartRoutine(InitAsync());
    }
}

Routine LevelsHandler::InitAsync() {
    // Progress at index 0 goes straight into its level; with any other index the game opens at the
    // base.
    if (GetCurrentLevelIndex() != 0) {
        co_await LoadGameAsset(std::string(ASSET_DIR) + "PlayerBase", &LevelsHandler::SpawnPlayerBase,
                               LevelEnum::BaseLoaded);
    } else {
        co_await LoadGameAsset(LevelPath(), &LevelsHandler::SpawnLevel, LevelEnum::LevelLoaded);
    }
}

// Loads the setup at the saved index without moving it. A call during a load is dropped, not
// queued.
void LevelsHandler::LaunchNextLevel() {
    if (_isLoading) {
        return;
    }
    StartRoutine(LoadGameAsset(LevelPath(), &LevelsHandler::SpawnLevel, LevelEnum::LevelLoaded));
}

void LevelsHandler::LaunchPrevLevel() {
    if (_isLoading) {
        return;
    }
    // The index is saved first because LaunchNextLevel loads whatever it points to: from 3 it
    // becomes 2, and setup 2 is loaded. From 0 it wraps to the last setup with a looped
    // progression and stays at 0 otherwise.
    Progression().SetCurrentLevelIndex(GetCurrentLevelIndex() - 1);
    LaunchNextLevel();
}

void LevelsHandler::LoadPlayerBase() {
    StartRoutine(
        LoadGameAsset(std::string(ASSET_DIR) + "PlayerBase", &LevelsHandler::SpawnPlayerBase, LevelEnum::BaseLoaded));
}

std::string LevelsHandler::LevelPath() const {
    return std::string(ASSET_DIR) + Progression().CurrentSetup().AssetName();
}

// The path is taken by value because the routine goes on after its caller's temporary string is
// gone; a reference would dangle after the first suspension.
Routine LevelsHandler::LoadGameAsset(std::string path, Spawner spawn, LevelEnum loaded) {
    _isLoading = true;
    if (_splashPopup) {
        co_await _splashPopup->ShowAsync();
    }
    Asset<Template> loadedTemplate;
    // Failures are kept as text and dealt with further down, since C++ allows no co_await inside a
    // catch block and the way back to the base needs one.
    std::string trouble;
    try {
        loadedTemplate = co_await LoadAsync<Template>(path);
        if (!loadedTemplate) {
            trouble = "there is no such file, or it holds no object";
        }
    } catch (const std::exception& error) {
        trouble = error.what();
    }
    bool isSpawned = false;
    if (loadedTemplate) {
        try {
            (this->*spawn)(*loadedTemplate);
            isSpawned = true;
        } catch (const std::exception& error) {
            trouble = error.what();
        }
    }
    if (isSpawned) {
        // What came with the spawn registers on its first frame, which must come before it is told.
        co_await NextFrame();
        EventManager::Invoke(loaded);
    } else {
        Log::Error("{} could not be loaded: {}", path, trouble);
    }
    // Three cases follow a failure. A base that fails ends the game; a level that fails with no
    // base standing loads the base; a level that fails while the base still stands needs neither,
    // and the splash just hides again. The fallback cannot repeat itself, as a failing base takes
    // the first branch.
    if (!isSpawned && spawn == &LevelsHandler::SpawnPlayerBase) {
        // Between battles there is nowhere else to be, so the player is told why the game ends.
        Application::Get().Fail(fmt::format("{} could not be loaded: {}", path, trouble));
    } else if (!isSpawned && !_baseObj) {
        // A level that fails leaves the player at the base, with its start button; a fresh game begins there.
        co_await LoadGameAsset(std::string(ASSET_DIR) + "PlayerBase", &LevelsHandler::SpawnPlayerBase,
                               LevelEnum::BaseLoaded);
        // The inner load has already hidden the splash and cleared `_isLoading`, so the outer one
        // has nothing left to do.
        co_return;
    }
    if (_splashPopup) {
        _splashPopup->Hide();
    }
    _isLoading = false;
}

void LevelsHandler::SpawnPlayerBase(const Template& original) {
    // The base is created before the level is destroyed, so if this throws, the level is still
    // there.
    _baseObj = Instantiate(original);
    if (_currentLevel) {
        Destroy(_currentLevel->Owner());
        _currentLevel = {};
        // The effects of the battle go with its level.
        if (presentation::ParticleManager::InstanceExists()) {
            presentation::ParticleManager::Instance().ClearEffects();
        }
    }
}

void LevelsHandler::SpawnLevel(const Template& original) {
    const Handle<Level> levelTemplate = original.Root().Find<Level>();
    // Checked before anything is destroyed, so an asset without a Level at its root leaves the
    // standing level or base untouched.
    if (!levelTemplate) {
        throw DataError("expected a Level at the root of the level");
    }
    _currentLevelIndex = GetCurrentLevelIndex();
    if (_currentLevel) {
        Destroy(_currentLevel->Owner());
    }
    Level& level = Instantiate(*levelTemplate, {.position = Vector3(0, 0, 0)});
    // Recorded before Init, so that whatever Init sets off already finds the new level here.
    _currentLevel = level;
    _currentLevelName = original.Name();
    level.Init(Progression().CurrentSetup());
    if (const Handle<Game> game = Game::Instance()) {
        game->SetCameraTargetSetter(level.CameraFollowSetter());
    }
    Publisher::Get().ReportLevelStart(
        {.levelId = "level_" + std::to_string(GetCurrentLevelIndex()), .measuresFrameRate = true});
    // The base goes last. If an earlier step throws, `_baseObj` is still set, and LoadGameAsset
    // leaves the player there instead of loading the base again.
    if (_baseObj) {
        Destroy(*_baseObj);
        _baseObj = {};
    }
}

void LevelsHandler::SendLevelCompleteActions(LevelResult _result, const std::string& _description,
                                             const std::string& _enemyName) {
    // Read once before the advance, so both reports name the level just played. With five setups
    // and index 4 they report 4, and the saved 5 then fits to 0 in a loop or to 4 without one.
    const int index = GetCurrentLevelIndex();
    Publisher::Get().ReportLevelFinish(
        {.levelId = "level_" + std::to_string(index), .result = _result, .reason = _description, .enemy = _enemyName});
    Analytics::Get().ReportProgression(ProgressionStatus::Complete, "Level_Completed ", index);
    Progression().SetCurrentLevelIndex(index + 1);
}

} // namespace fennick::game
