#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "session/levels/LevelGeneratorBase.h"

namespace fennick::session {

/// Keeps the player's place in the list of levels, and has the scene's generators build the level for it.
///
/// Two numbers are saved: `LevelIndex` goes round the main levels, and `LastOpenedLevelIndex` counts the levels
/// opened and only grows. `CurrentLevelIndex` is a count too, of the level shown now, which may lie behind.
/// All but the generators is the run's, and outlives scene loads.
class LevelManager final : public Component {
public:
    static void Describe(TypeBuilder<LevelManager>& type);

    static constexpr const char* PASSED_LEVELS_KEY = "Level Passed";

    /// Read from the save once in a run, and kept.
    static int LevelIndex();
    static void SetLevelIndex(int index);

    /// Read and written through the save at every use.
    static int LastOpenedLevelIndex();
    static void SetLastOpenedLevelIndex(int index);

    /// The attempts at a level are counted by this number.
    static int CurrentLevelIndex();
    static void SetCurrentLevelIndex(int index);

    /// Of the level generated last; empty until one was.
    static Asset<LevelDataBase> CurrentLevelData() { return _state->currentLevelData; }

    /// The level at `LevelIndex`.
    static Asset<LevelDataBase> LastLevelData();

    /// The levels before and after a count. Either throws a `std::range_error` where that is below 0.
    static Asset<LevelDataBase> PreviewLevelData(int levelIndex);
    static Asset<LevelDataBase> NextLevelData(int levelIndex);

    /// Cleans up every generator, unless this is the run's first level, then has each build this one.
    static void Generate(Asset<LevelDataBase> level);

    /// Shows the last level opened.
    static void Restart();
    static void LoadNextLevel();
    static void LoadPreviewLevel();

    /// Forward through the levels opened, or, at the last of them, opens the next.
    static void NextLevel();

    /// Advances both saved numbers, and builds nothing.
    static void UnlockNextLevel();

    static bool IsTutorialLevelIndex(int index);

    /// After every generator has built a level.
    static Signal<>& LevelLoaded() { return _state->levelLoaded; }

    /// With the new `LevelIndex`.
    static Signal<int>& LevelIndexChanged() { return _state->levelIndexChanged; }

private:
    struct State {
        Handle<LevelManager> instance;
        std::optional<int> levelIndex;
        bool isFirstInit = true;
        Asset<LevelDataBase> currentLevelData;
        Signal<> levelLoaded;
        Signal<int> levelIndexChanged;
    };

    static Asset<LevelDataBase> Pick(int index);

    void OnCreate() override { _state->instance = this; }

    /// While enabled, the tracked variable "Level Passed" follows `LevelIndex`.
    void OnEnable() override;
    void OnDisable() override;

    static inline Static<State> _state;

    std::vector<Handle<LevelGeneratorBase>> _generators;
};

} // namespace fennick::session
