#pragma once

#include "engine/data/DataAsset.h"
#include "game/flow/AssetNames.h"

#include <string>
#include <vector>

namespace fennick::game {

/// One step of the progression: which city, and how strong its monster is.
struct LevelSetup {
    static void Describe(TypeBuilder<LevelSetup>& type);

    /// The asset's resource name; for `Random`, one of the five cities, drawn with the game's random source.
    std::string AssetName() const;

    AssetNames levelAssetName = AssetNames::Level1;
    int monsterHP = 100;
};

/// The order in which levels are played, and the saved place in it.
class LevelProgressionConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<LevelProgressionConfig>& type);

    static constexpr std::string_view PrefsKey = "LevelProgression";

    /// The saved index. One that a later, shorter progression no longer has is wrapped or clamped as a write is.
    int CurrentLevelIndex();

    /// Wraps round with `_loop`, and stays on the last setup without it.
    void SetCurrentLevelIndex(int value);

    /// The setup at the saved index.
    const LevelSetup& CurrentSetup();

    const std::vector<LevelSetup>& LevelSetups() const { return _levelSetups; }
    bool IsLooped() const { return _loop; }

private:
    int Fit(int value) const;

    bool _loop = false;
    std::vector<LevelSetup> _levelSetups;
    int _currentIndex = 0;
};

} // namespace fennick::game
