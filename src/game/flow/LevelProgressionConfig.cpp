/*
 * Turns the saved progress into the setup to play. Both reading and writing the index go through
 * Fit, so the index always lies within the list, even when the saved value does not.
 */
#include "game/flow/LevelProgressionConfig.h"

#include "engine/core/Names.h"
#include "engine/data/TypeBuilder.h"
#include "engine/math/Random.h"
#include "persistence/saving/SaveManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fennick::game {

using persistence::SaveManager;

void LevelSetup::Describe(TypeBuilder<LevelSetup>& type) {
    type.Field("levelAssetName", &LevelSetup::levelAssetName).Field("monsterHP", &LevelSetup::monsterHP);
}

// For `Random` each call draws again, so two calls on one setup can name different cities; a
// caller that needs the same name twice must keep the first.
std::string LevelSetup::AssetName() const {
    static constexpr std::array Cities = {AssetNames::Level1, AssetNames::Level2, AssetNames::Level3,
                                          AssetNames::Level4, AssetNames::Level5};
    const AssetNames name = levelAssetName == AssetNames::Random
                                ? Cities[static_cast<std::size_t>(Random::Get().Range(0, int(Cities.size())))]
                                : levelAssetName;
    return std::string(EnumName(name));
}

void LevelProgressionConfig::Describe(TypeBuilder<LevelProgressionConfig>& type) {
    type.Field("_loop", &LevelProgressionConfig::_loop)
        .Field("_levelSetups", &LevelProgressionConfig::_levelSetups)
        .Field("_currentIndex", &LevelProgressionConfig::_currentIndex)
        .AfterRead([](const LevelProgressionConfig& config) {
            // Fit and CurrentSetup rely on this: with no setups there would be a division by zero
            // when looping, and no valid index at all.
            Expect(!config._levelSetups.empty(), "at least one entry in _levelSetups");
        });
}

int LevelProgressionConfig::Fit(int value) const {
    const int count = int(_levelSetups.size());
    if (_loop) {
        // A repeat into [0, count), as a floating-point remainder made non-negative, then truncated.
        const double length = count;
        // With 5 setups, 5 becomes 5 - 1 * 5 = 0, and -1 becomes -1 + 1 * 5 = 4, as floor rounds
        // down. Without the loop the same values clamp to 4 and 0.
        const double repeated = double(value) - std::floor(double(value) / length) * length;
        return std::clamp(int(repeated), 0, count - 1);
    }
    return std::clamp(value, 0, count - 1);
}

int LevelProgressionConfig::CurrentLevelIndex() {
    _currentIndex = Fit(SaveManager::Load<int>(PrefsKey, 0));
    return _currentIndex;
}

void LevelProgressionConfig::SetCurrentLevelIndex(int value) {
    _currentIndex = Fit(value);
    SaveManager::Save<int>(PrefsKey, _currentIndex);
}

const LevelSetup& LevelProgressionConfig::CurrentSetup() {
    return _levelSetups.at(static_cast<std::size_t>(CurrentLevelIndex()));
}

} // namespace fennick::game
