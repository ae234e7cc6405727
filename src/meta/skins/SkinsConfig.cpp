/*
 * Looks up skins in a two-level table: the position in the list is the skin's index, and each
 * entry holds skin assets by visual. GetSkin goes from an index and a visual to an asset, and
 * GetSkinIndex goes back from an asset to its index. The overloads without a visual use the one
 * selected at the time of the call, so the same index can give another asset after the visual
 * changes. A failed lookup throws.
 */
#include "meta/skins/SkinsConfig.h"

#include "engine/core/Errors.h"
#include "presentation/visual/VisualManager.h"

#include <fmt/core.h>

namespace fennick::meta {

namespace {

constexpr const char* ConfigurationNamespace = "Corvane.Modules.Meta.Runtime.Skins.Configuration";

template <class T>
std::string NameOf(const Asset<T>& asset) {
    // Lets the error messages below name an empty asset without reading through it.
    return asset ? asset->Name() : std::string("None");
}

const SkinsConfig::SkinDataByVisual* FindVisual(const SkinsConfig::SkinInfo& info,
                                                const Asset<presentation::VisualData>& visual) {
    // The first variant with this visual wins. The pointer leads into the entry's own list, so it
    // holds only while that list is unchanged.
    for (const SkinsConfig::SkinDataByVisual& variant : info.SkinVariantsByVisual) {
        if (variant.Visual == visual) {
            return &variant;
        }
    }
    return nullptr;
}

[[noreturn]] void NotImplemented() {
    throw InvalidOperationError("The unlocking of a skin entry is not implemented");
}

} // namespace

void SkinsConfig::SkinDataByVisual::Describe(TypeBuilder<SkinDataByVisual>& type) {
    type.Namespace(ConfigurationNamespace)
        .Field("Visual", &SkinDataByVisual::Visual)
        .Field("Skin", &SkinDataByVisual::Skin);
}

void SkinsConfig::SkinInfo::Describe(TypeBuilder<SkinInfo>& type) {
    type.Namespace(ConfigurationNamespace)
        .Field("SkinVariantsByVisual", &SkinInfo::SkinVariantsByVisual)
        .Field("UnlockConditions", &SkinInfo::_unlockConditions)
        .Field("SavingKey", &SkinInfo::_savingKey)
        .Field("IsUnlockFromStart", &SkinInfo::_isUnlockFromStart)
        .Field("IsEarnedFromStart", &SkinInfo::_isEarnedFromStart);
}

std::vector<const IUnlockCondition*> SkinsConfig::SkinInfo::UnlockConditions() const {
    std::vector<const IUnlockCondition*> conditions;
    conditions.reserve(_unlockConditions.size());
    for (const auto& condition : _unlockConditions) {
        // Raw pointers to conditions that the entry still owns, so the result must not outlive
        // them.
        conditions.push_back(condition.get());
    }
    return conditions;
}

bool SkinsConfig::SkinInfo::TryUnlock() {
    NotImplemented();
}

void SkinsConfig::SkinInfo::ForceUnlock() {
    NotImplemented();
}

bool SkinsConfig::SkinInfo::IsUnlocked() const {
    NotImplemented();
}

void SkinsConfig::SkinInfo::ForceEarnReward() {
    NotImplemented();
}

bool SkinsConfig::SkinInfo::TryEarnReward() {
    NotImplemented();
}

bool SkinsConfig::SkinInfo::IsEarnedReward() const {
    NotImplemented();
}

void SkinsConfig::Describe(TypeBuilder<SkinsConfig>& type) {
    type.Namespace(ConfigurationNamespace)
        .Field("UnlockFromStartIndex", &SkinsConfig::_unlockFromStartIndex)
        .Field("UnlockedSkinsByGameProgress", &SkinsConfig::_unlockedSkinsByGameProgress)
        .Field("LevelPassedVariable", &SkinsConfig::_levelPassedVariable);
}

std::vector<Asset<SkinData>> SkinsConfig::GetAllSkins() const {
    return GetAllSkins(presentation::VisualManager::SelectedVisual());
}

std::vector<Asset<SkinData>> SkinsConfig::GetAllSkins(const Asset<presentation::VisualData>& variant) const {
    std::vector<Asset<SkinData>> skins;
    skins.reserve(_unlockedSkinsByGameProgress.size());
    for (int index = 0; index < static_cast<int>(_unlockedSkinsByGameProgress.size()); ++index) {
        // Each position in the result is the skin's index. One entry without this visual makes the
        // whole call throw.
        skins.push_back(GetSkin(index, variant));
    }
    return skins;
}

Asset<SkinData> SkinsConfig::GetSkin(int index) const {
    return GetSkin(index, presentation::VisualManager::SelectedVisual());
}

Asset<SkinData> SkinsConfig::GetSkin(int index, const Asset<presentation::VisualData>& visualVariant) const {
    // With 5 entries, 0 to 4 pass, and -1 or 5 throws here before the list is read.
    if (index < 0 || index >= static_cast<int>(_unlockedSkinsByGameProgress.size())) {
        throw ArgumentError(
            fmt::format("Skin not found: there is no skin {} of {}", index, _unlockedSkinsByGameProgress.size()));
    }
    const SkinDataByVisual* variant = FindVisual(_unlockedSkinsByGameProgress[index], visualVariant);
    if (!variant) {
        throw ArgumentError("Visual not found: " + NameOf(visualVariant));
    }
    return variant->Skin;
}

int SkinsConfig::GetSkinIndex(const Asset<SkinData>& skin) const {
    // An empty asset skips the search, as it could otherwise match a variant whose skin was left
    // empty.
    if (skin) {
        for (int index = 0; index < static_cast<int>(_unlockedSkinsByGameProgress.size()); ++index) {
            // All visuals are searched, so if entry 2 has one skin for each of two visuals, both
            // give 2. A skin listed in several entries gives the lowest index.
            for (const SkinDataByVisual& variant : _unlockedSkinsByGameProgress[index].SkinVariantsByVisual) {
                if (variant.Skin == skin) {
                    return index;
                }
            }
        }
    }
    throw ArgumentError("Skin not found: " + NameOf(skin));
}

} // namespace fennick::meta
