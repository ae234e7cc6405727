#pragma once

#include "engine/device/Reports.h"
#include "engine/scene/Template.h"
#include "events/channel/EventKeys.h"
#include "game/flow/AssetNames.h"
#include "game/flow/Level.h"
#include "game/flow/LevelProgressionConfig.h"
#include "game/flow/SplashPopup.h"

namespace fennick::game {

/// Loads the player base or the level that the progression names, each behind the splash, and moves the
/// progression on when a level ends.
class LevelsHandler final : public Component {
public:
    static void Describe(TypeBuilder<LevelsHandler>& type);

    using AssetNames = game::AssetNames;

    /// The resource folder of every level and of the base.
    static constexpr std::string_view ASSET_DIR = "Levels/";

    /// The base, or on a fresh progression the first level at once.
    Routine InitAsync();

    /// Loads the level of the current setup. A request while a load is under way is dropped.
    void LaunchNextLevel();

    /// Steps the progression back by one and loads that level.
    void LaunchPrevLevel();

    void LoadPlayerBase();

    /// Reports the finish and moves the progression on by one, after a loss as after a win.
    void SendLevelCompleteActions(LevelResult _result, const std::string& _description, const std::string& _enemyName);

    Handle<Level> GetCurrentLevel() const { return _currentLevel; }

    /// The asset name of the level last spawned, such as "Level3": for a `Random` setup, the city that was drawn.
    const std::string& CurrentLevelName() const { return _currentLevelName; }

    /// The saved progression index.
    int GetCurrentLevelIndex() const;

    /// Whether the level that plays was spawned at the start of the progression.
    bool IsFirstLevel() const { return _currentLevelIndex == 0; }

    bool IsLoading() const { return _isLoading; }
    Handle<SceneObject> BaseObject() const { return _baseObj; }
    LevelProgressionConfig& Progression() const;

private:
    using Spawner = void (LevelsHandler::*)(const Template&);

    void OnFirstFrame() override;

    std::string LevelPath() const;
    Routine LoadGameAsset(std::string path, Spawner spawn, events::LevelEnum loaded);
    void SpawnPlayerBase(const Template& original);
    void SpawnLevel(const Template& original);

    Asset<LevelProgressionConfig> _levelProgressionConfig;
    Handle<SplashPopup> _splashPopup;
    bool _loadOnAwake = false;
    int _currentLevelIndex = 0;
    Handle<Level> _currentLevel;
    std::string _currentLevelName;
    Handle<SceneObject> _baseObj;
    bool _isLoading = false;
};

} // namespace fennick::game
