#pragma once

#include "engine/scene/Component.h"
#include "meta/economic/rewards/IReward.h"
#include "meta/shop/ISelected.h"
#include "meta/skins/SkinData.h"

namespace fennick::meta {

/// An object that belongs to one skin: it is active exactly while that skin is the selected one.
class SkinVariant final : public Component {
public:
    static void Describe(TypeBuilder<SkinVariant>& type);

    void OnVisualChange(const SkinData& skin);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    Asset<SkinData> _attachedSkin;
};

/// Choosing a skin in the shop: it becomes the selected skin.
class SkinSelect final : public ISelected {
public:
    static void Describe(TypeBuilder<SkinSelect>& type);

    void Select() override;

    /// The selection moves on with the next `Select`, so there is nothing to undo.
    void Deselect() override {}

    bool IsSelected() const override;

    Asset<SkinData> Skin;
};

/// Opens a skin of the collection.
class UnlockSkin final : public IReward {
public:
    static void Describe(TypeBuilder<UnlockSkin>& type);

    Asset<meta::SkinData> SkinData() const { return _skinData; }
    void SetSkinData(Asset<meta::SkinData> skin) { _skinData = skin; }

    void TakeReward() override;

    /// True while the skin is not open yet.
    bool IsLocked() const;

private:
    Asset<meta::SkinData> _skinData;
};

} // namespace fennick::meta
