#pragma once

#include "engine/core/Delegate.h"
#include "meta/unlocks/IUnlockable.h"

#include <optional>

namespace fennick::meta {

/// The saved unlock state under a key. Nothing is saved until it is first read, which writes the start state.
class UnlockableItem final : public IUnlockable {
public:
    /// The record saved under the key.
    struct SaveData {
        static void Describe(TypeBuilder<SaveData>& type);

        bool IsUnlocked = false;
        bool IsRewardEarned = false;
    };

    /// The conditions must outlive the item.
    UnlockableItem(std::string savingKey, std::vector<const IUnlockCondition*> conditions, bool isUnlockFromStart,
                   bool isEarnedFromStart, Callback earnRewardCallback);

    const std::string& SavingKey() const { return _savingKey; }

    std::vector<const IUnlockCondition*> UnlockConditions() const override { return _unlockConditions; }

    bool IsUnlockFromStart() const override { return _isUnlockFromStart; }
    void SetIsUnlockFromStart(bool isUnlocked) override { _isUnlockFromStart = isUnlocked; }
    bool IsEarnedFromStart() const override { return _isEarnedFromStart; }
    void SetIsEarnedFromStart(bool isEarned) override { _isEarnedFromStart = isEarned; }

    /// Unlocking what is unlocked already writes the state again.
    bool TryUnlock() override;
    void ForceUnlock() override;
    bool IsUnlocked() const override { return Data().IsUnlocked; }

    void ForceEarnReward() override;
    bool TryEarnReward() override;
    bool IsEarnedReward() const override { return Data().IsRewardEarned; }

private:
    const SaveData& Data() const;
    void SetData(SaveData data);

    std::string _savingKey;
    std::vector<const IUnlockCondition*> _unlockConditions;
    bool _isUnlockFromStart;
    bool _isEarnedFromStart;
    mutable std::optional<SaveData> _data;
    Callback _earnRewardCallback;
};

} // namespace fennick::meta
