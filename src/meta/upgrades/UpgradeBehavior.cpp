/*
 * Raises a saved level by one, passes it to the derived class and then fires the optional action,
 * which therefore runs after the new level is in effect.
 */
#include "meta/upgrades/UpgradeBehavior.h"

#include "engine/data/References.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::meta {

using persistence::SaveManager;

void UpgradeBehavior::Describe(TypeBuilder<UpgradeBehavior>& type) {
    type.Namespace("Core.Meta.Shop.Upgrades")
        .Abstract()
        .Field("_upgradeAction", &UpgradeBehavior::_upgradeAction)
        .Operation("Upgrade", &UpgradeBehavior::Upgrade);
}

void UpgradeBehavior::Upgrade() {
    UpgradeInternal();
    if (_upgradeAction) {
        _upgradeAction->Fire();
    }
}

int UpgradeBehavior::Level() const {
    // Read from the save at each call, with 0 as the fallback, so no copy can go stale.
    return SaveManager::Load(PrefsKey(), 0);
}

void UpgradeBehavior::SetLevel(int level) {
    SaveManager::Save(PrefsKey(), level);
}

void UpgradeBehavior::UpgradeInternal() {
    const int level = Level() + 1;
    SetLevel(level);
    SetLevelInternal(level);
}

} // namespace fennick::meta
