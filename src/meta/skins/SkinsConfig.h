#pragma once

#include "meta/skins/SkinData.h"
#include "meta/unlocks/IUnlockable.h"
#include "persistence/analytics/VariableData.h"
#include "persistence/config/ObjectConfig.h"
#include "presentation/visual/VisualData.h"

namespace fennick::meta {

class UnlockableItem;

/// The skins of the collection, by index, each with a look of its own for every visual variant.
class SkinsConfig final : public persistence::ObjectConfig<SkinsConfig> {
public:
    /// One skin as it looks under one visual variant.
    struct SkinDataByVisual {
        static void Describe(TypeBuilder<SkinDataByVisual>& type);

        Asset<presentation::VisualData> Visual;
        Asset<SkinData> Skin;
    };

    /// One entry of the collection. Its unlocking is not made: each unlock operation throws.
    class SkinInfo final : public IUnlockable {
    public:
        static void Describe(TypeBuilder<SkinInfo>& type);

        SkinInfo() = default;
        SkinInfo(SkinInfo&&) noexcept = default;
        SkinInfo& operator=(SkinInfo&&) noexcept = default;

        std::vector<SkinDataByVisual> SkinVariantsByVisual;

        /// Always none.
        UnlockableItem* GetUnlockableItem() const { return nullptr; }
        const std::string& SavingKey() const { return _savingKey; }

        std::vector<const IUnlockCondition*> UnlockConditions() const override;
        bool IsUnlockFromStart() const override { return _isUnlockFromStart; }
        void SetIsUnlockFromStart(bool isUnlocked) override { _isUnlockFromStart = isUnlocked; }
        bool IsEarnedFromStart() const override { return _isEarnedFromStart; }
        void SetIsEarnedFromStart(bool isEarned) override { _isEarnedFromStart = isEarned; }

        bool TryUnlock() override;
        void ForceUnlock() override;
        bool IsUnlocked() const override;
        void ForceEarnReward() override;
        bool TryEarnReward() override;
        bool IsEarnedReward() const override;

    private:
        std::vector<std::unique_ptr<IUnlockCondition>> _unlockConditions;
        std::string _savingKey;
        bool _isUnlockFromStart = false;
        bool _isEarnedFromStart = false;
    };

    static void Describe(TypeBuilder<SkinsConfig>& type);

    int UnlockFromStartIndex() const { return _unlockFromStartIndex; }
    const std::vector<SkinInfo>& UnlockedSkinsByGameProgress() const { return _unlockedSkinsByGameProgress; }
    const persistence::TrackingVariable& LevelPassedVariable() const { return _levelPassedVariable; }

    /// Those of the visual variant in use.
    std::vector<Asset<SkinData>> GetAllSkins() const;

    /// Every entry's skin for the variant, in index order. An entry without one is an `ArgumentError`.
    std::vector<Asset<SkinData>> GetAllSkins(const Asset<presentation::VisualData>& variant) const;

    /// Under the visual variant in use.
    Asset<SkinData> GetSkin(int index) const;

    /// An index outside the entries, or an entry without the variant, is an `ArgumentError`.
    Asset<SkinData> GetSkin(int index, const Asset<presentation::VisualData>& visualVariant) const;

    /// The entry that holds the skin under any variant. A skin that none holds is an `ArgumentError`.
    int GetSkinIndex(const Asset<SkinData>& skin) const;

private:
    int _unlockFromStartIndex = 0;
    std::vector<SkinInfo> _unlockedSkinsByGameProgress;
    persistence::TrackingVariable _levelPassedVariable;
};

} // namespace fennick::meta
