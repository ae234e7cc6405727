/*
 * Moves an unsaved index along the component's own steps and raises the event with the step
 * reached.
 */
#include "meta/upgrades/SceneUpgrades.h"

namespace fennick::meta {

void SceneUpgrades::Describe(TypeBuilder<SceneUpgrades>& type) {
    type.Namespace("Corvane.Meta.Runtime.Upgrades")
        .Field("Upgrades", &SceneUpgrades::_upgrades)
        .Field("IsLoopedUpgrades", &SceneUpgrades::_isLoopedUpgrades)
        .Field("Upgraded", &SceneUpgrades::_upgraded)
        .Operation<int>("SetCurrentUpgradeIndex", &SceneUpgrades::SetCurrentUpgradeIndex);
}

std::vector<UpgradeReward*> SceneUpgrades::GetUpgrades() {
    std::vector<UpgradeReward*> steps;
    steps.reserve(_upgrades.size());
    for (const auto& step : _upgrades) {
        // The pointers are borrowed: the component keeps ownership, and an empty slot appears as
        // null.
        steps.push_back(step.get());
    }
    return steps;
}

void SceneUpgrades::SetCurrentUpgradeIndex(int index) {
    // Must come before the placing, which would clamp to an upper bound of -1 on an empty ladder.
    ExpectUpgrades(_upgrades.size(), Label());
    _currentUpgradeIndex = PlaceUpgradeIndex(index, static_cast<int>(_upgrades.size()), _isLoopedUpgrades);
    _upgraded.Invoke(CurrentUpgrade());
}

UpgradeReward* SceneUpgrades::CurrentUpgrade() {
    ExpectUpgrades(_upgrades.size(), Label());
    return _upgrades.at(static_cast<std::size_t>(_currentUpgradeIndex)).get();
}

} // namespace fennick::meta
