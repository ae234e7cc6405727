/*
 * Connects buttons, labels and effects to currency and upgrade assets. A tap changes an asset, and
 * the views then redraw from its state or react to its signal, so no level or price is stored
 * here. Listeners on assets are added on the first frame and removed on destruction, after a check
 * that the asset is still there.
 */
#include "ui/hud/HudButtons.h"

#include "engine/animation/AnimationClip.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace fennick::ui {

void AdsButton::Describe(TypeBuilder<AdsButton>& type) {
    type.Field("_button", &AdsButton::_button)
        .Field("_cooldown", &AdsButton::_cooldown)
        .Field("_currency", &AdsButton::_currency)
        .Operation("ShowAds", &AdsButton::ShowAds);
}

void AdsButton::OnFirstFrame() {
    _button->Clicked.Add({this, &AdsButton::ShowAds});
}

void AdsButton::OnEnable() {
    // OnDisable stops a running cooldown before it can bring the button back, so it is shown again
    // here; this also cuts the rest of that cooldown.
    _button->Owner().SetActive(true);
}

void AdsButton::ShowAds() {
    _currency->SetCount(_currency->MaxCount());
    StartRoutine(Cooldown());
}

Routine AdsButton::Cooldown() {
    _button->Owner().SetActive(false);
    co_await Seconds(_cooldown);
    _button->Owner().SetActive(true);
}

void UpgradeButton::Describe(TypeBuilder<UpgradeButton>& type) {
    type.Field("_currency", &UpgradeButton::_currency)
        .Field("_upgradesAsset", &UpgradeButton::_upgradesAsset)
        .Field("_button", &UpgradeButton::_button)
        .Field("_costText", &UpgradeButton::_costText)
        .Operation("TryBuy", &UpgradeButton::TryBuy);
}

void UpgradeButton::OnFirstFrame() {
    _button->Clicked.Add({this, &UpgradeButton::TryBuy});
    _currency->CountChanged.Add({this, &UpgradeButton::OnCountChanged});
}

void UpgradeButton::OnDestroy() {
    if (_currency) {
        _currency->CountChanged.Remove({this, &UpgradeButton::OnCountChanged});
    }
}

void UpgradeButton::Refresh() {
    // The price shown is for the level after the current one: at index 4 it is that of level 5.
    const auto price = _upgradesAsset->GetPriceByLevel(_upgradesAsset->CurrentUpgradeIndex() + 1);
    _costText->SetText(fmt::format("{}", price.Count()));
    _button->SetInteractable(_upgradesAsset->IsCanBuy());
}

void UpgradeButton::TryBuy() {
    _upgradesAsset->Buy();
    // Buying can move the index, so the price and the button's state are read again afterwards.
    Refresh();
}

void UpgradeEffect::Describe(TypeBuilder<UpgradeEffect>& type) {
    type.Field("_effect", &UpgradeEffect::_effect).Field("_upgradesAssets", &UpgradeEffect::_upgradesAssets);
}

void UpgradeEffect::OnFirstFrame() {
    for (const auto& asset : _upgradesAssets) {
        asset->Upgraded.Add({this, &UpgradeEffect::OnUpgraded});
    }
}

void UpgradeEffect::OnDestroy() {
    for (const auto& asset : _upgradesAssets) {
        if (asset) {
            asset->Upgraded.Remove({this, &UpgradeEffect::OnUpgraded});
        }
    }
}

void UpgradeEffect::OnUpgraded(meta::UpgradeReward*) {
    // Switching off first makes the activation a real change even when the effect is still on from
    // the last upgrade.
    _effect->SetActive(false);
    _effect->SetActive(true);
}

void UpgradeLabel::Describe(TypeBuilder<UpgradeLabel>& type) {
    type.Field("_upgradesAsset", &UpgradeLabel::_upgradesAsset)
        .Field("_lvlField", &UpgradeLabel::_lvlField)
        .Field("_boostField", &UpgradeLabel::_boostField)
        .Field("_animation", &UpgradeLabel::_animation);
}

void UpgradeLabel::OnFirstFrame() {
    _upgradesAsset->Upgraded.Add({this, &UpgradeLabel::OnUpgraded});
    // Without a clip the length is 0, and PlayEffect then waits for no time before it hides the
    // object.
    _clipLength = _animation->Clip() ? _animation->Clip()->Length() : 0;
    Show(_upgradesAsset->CurrentUpgrade());
}

void UpgradeLabel::OnDestroy() {
    if (_upgradesAsset) {
        _upgradesAsset->Upgraded.Remove({this, &UpgradeLabel::OnUpgraded});
    }
}

void UpgradeLabel::OnUpgraded(meta::UpgradeReward* upgrade) {
    StartRoutine(PlayEffect());
    Show(upgrade);
}

Routine UpgradeLabel::PlayEffect() {
    const Handle<SceneObject> effect = _animation->Owner();
    effect->SetActive(false);
    effect->SetActive(true);
    co_await Seconds(_clipLength);
    // The object may have been destroyed during the wait, so the handle is tested again.
    if (effect) {
        effect->SetActive(false);
    }
}

void UpgradeLabel::Show(meta::UpgradeReward* upgrade) {
    _lvlField->SetText(fmt::format("{}", _upgradesAsset->CurrentUpgradeIndex()));
    // A null reward, or one of another kind, fails the cast and is shown as +0%.
    const auto* value = dynamic_cast<const meta::ValueInfinityUpgrade*>(upgrade);
    _boostField->SetText(fmt::format("+{}%", value ? value->Value() : 0));
}

} // namespace fennick::ui
