/*
 * Tracks whether an item is unlocked and its reward earned, as one record that is cached and saved
 * under the item's key. Every query and change goes through Data, which fills the cache on first
 * use, and SetData, which writes both flags together.
 */
#include "meta/unlocks/UnlockableItem.h"

#include "engine/core/Errors.h"
#include "persistence/saving/SaveManager.h"

namespace fennick::meta {

using persistence::SaveManager;

void UnlockableItem::SaveData::Describe(TypeBuilder<SaveData>& type) {
    type.Namespace("Corvane.Meta.Runtime.Unlocks")
        .Field("IsUnlocked", &SaveData::IsUnlocked)
        .Field("IsRewardEarned", &SaveData::IsRewardEarned);
}

UnlockableItem::UnlockableItem(std::string savingKey, std::vector<const IUnlockCondition*> conditions,
                               bool isUnlockFromStart, bool isEarnedFromStart, Callback earnRewardCallback)
    : _savingKey(std::move(savingKey)),
      _unlockConditions(std::move(conditions)),
      _isUnlockFromStart(isUnlockFromStart),
      _isEarnedFromStart(isEarnedFromStart),
      _earnRewardCallback(std::move(earnRewardCallback)) {}

bool UnlockableItem::TryUnlock() {
    // Stops at the first condition that fails, so an empty one after it is not reached. With no
    // conditions at all the item unlocks.
    for (const IUnlockCondition* condition : _unlockConditions) {
        if (!condition) {
            throw NullReferenceError(_savingKey + " has an empty unlock condition");
        }
        if (!condition->IsMatch()) {
            return false;
        }
    }
    ForceUnlock();
    return true;
}

void UnlockableItem::ForceUnlock() {
    // The earned flag is carried over, since the whole record is replaced.
    SetData({.IsUnlocked = true, .IsRewardEarned = Data().IsRewardEarned});
}

void UnlockableItem::ForceEarnReward() {
    const bool isUnlocked = Data().IsUnlocked;
    // The reward is given before it is recorded: if the callback throws, the item stays unearned
    // and can be tried again.
    _earnRewardCallback();
    SetData({.IsUnlocked = isUnlocked, .IsRewardEarned = true});
}

bool UnlockableItem::TryEarnReward() {
    if (Data().IsRewardEarned || !Data().IsUnlocked) {
        return false;
    }
    ForceEarnReward();
    return true;
}

const UnlockableItem::SaveData& UnlockableItem::Data() const {
    if (!_data) {
        if (SaveManager::HasKey(_savingKey)) {
            _data = SaveManager::Load(_savingKey, SaveData());
        } else {
            // The start flags count only here; changing them after the first read has no effect on
            // the state.
            _data = SaveData{.IsUnlocked = _isUnlockFromStart, .IsRewardEarned = _isEarnedFromStart};
            SaveManager::Save(_savingKey, *_data);
        }
    }
    return *_data;
}

void UnlockableItem::SetData(SaveData data) {
    _data = data;
    SaveManager::Save(_savingKey, data);
}

} // namespace fennick::meta
