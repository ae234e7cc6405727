/*
 * Links scene objects, shop choices and rewards to the skin collection of SkinsManager. Choices
 * and rewards hold a skin as an asset while the manager counts by index, so they translate through
 * GetSkinIndex, which throws for a skin outside the collection. Variants listen for selection
 * changes and switch their objects.
 */
#include "meta/skins/SkinVariant.h"

#include "engine/scene/SceneObject.h"
#include "meta/skins/SkinsManager.h"

namespace fennick::meta {

void SkinVariant::Describe(TypeBuilder<SkinVariant>& type) {
    type.Namespace("Core.Meta.Skins").Field("_attachedSkin", &SkinVariant::_attachedSkin);
}

void SkinVariant::OnCreate() {
    // Held until destruction and not just while enabled, since a variant that has hidden its own
    // object must still hear when its skin is selected.
    SkinsManager::SelectedSkinChange().Add({this, &SkinVariant::OnVisualChange});
}

void SkinVariant::OnDestroy() {
    SkinsManager::SelectedSkinChange().Remove({this, &SkinVariant::OnVisualChange});
}

void SkinVariant::OnFirstFrame() {
    const Asset<SkinData> selected = SkinsManager::Config().GetSkin(SkinsManager::SelectedSkinIndex());
    Owner().SetActive(selected && selected == _attachedSkin);
}

void SkinVariant::OnVisualChange(const SkinData& skin) {
    Owner().SetActive(_attachedSkin.Get() == &skin);
}

void SkinSelect::Describe(TypeBuilder<SkinSelect>& type) {
    type.Base<ISelected>().Namespace("Core.Meta.Shop.Selectors").Field("Skin", &SkinSelect::Skin);
}

void SkinSelect::Select() {
    SkinsManager::SetSelectedSkinIndex(SkinsManager::Config().GetSkinIndex(Skin));
}

bool SkinSelect::IsSelected() const {
    // Compares indices, so any visual's version of the same entry counts as selected.
    return SkinsManager::Config().GetSkinIndex(Skin) == SkinsManager::SelectedSkinIndex();
}

void UnlockSkin::Describe(TypeBuilder<UnlockSkin>& type) {
    type.Base<IReward>()
        .Namespace("Corvane.Meta.Runtime.Economic.Rewards.DifferentTypes")
        .Field("SkinData", &UnlockSkin::_skinData);
}

void UnlockSkin::TakeReward() {
    SkinsManager::OpenSkin(SkinsManager::Config().GetSkinIndex(_skinData));
}

bool UnlockSkin::IsLocked() const {
    return !SkinsManager::IsSkinOpen(SkinsManager::Config().GetSkinIndex(_skinData));
}

} // namespace fennick::meta
