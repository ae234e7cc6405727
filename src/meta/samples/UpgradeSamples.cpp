/*
 * Drives two upgrade ladders side by side, one from a shop item asset and one from a scene
 * component on the same object, and logs the damage of the current step of each. OnCreate wraps
 * whichever ladders it finds in containers, and the later methods skip a container that was not
 * made. The first frame logs the starting steps, and between OnEnable and OnDisable the
 * containers' signals log the steps that follow.
 */
#include "meta/samples/UpgradeSamples.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace fennick::meta {

namespace {

int DamageOf(const UpgradeExample* step) {
    // A null step counts as 0 damage, so the two log methods can pass on whatever they receive.
    return step ? step->Damage : 0;
}

} // namespace

void UpgradeExample::Describe(TypeBuilder<UpgradeExample>& type) {
    type.Base<UpgradeReward>().Namespace("Corvane.Meta.Usage.Upgrade.Scripts").Field("Damage", &UpgradeExample::Damage);
}

void UsageUpgradeExample::Describe(TypeBuilder<UsageUpgradeExample>& type) {
    type.Namespace("Corvane.Meta.Usage.Upgrade.Scripts")
        .Field("ScriptableUpgrades", &UsageUpgradeExample::ScriptableUpgrades)
        .Operation("UpgradeScriptable", &UsageUpgradeExample::UpgradeScriptable)
        .Operation("UpgradeScene", &UsageUpgradeExample::UpgradeScene)
        .Operation("BuyScriptableUpgrade", &UsageUpgradeExample::BuyScriptableUpgrade);
}

void UsageUpgradeExample::OnCreate() {
    // The containers have to be made before OnEnable, which subscribes only to those that exist.
    _sceneUpgrades = Owner().Find<SceneUpgrades>();
    if (ScriptableUpgrades) {
        _scriptableContainer = std::make_unique<UpgradeContainer<UpgradeExample>>(*ScriptableUpgrades);
    }
    if (_sceneUpgrades) {
        _sceneContainer = std::make_unique<UpgradeContainer<UpgradeExample>>(*_sceneUpgrades);
    }
}

void UsageUpgradeExample::OnFirstFrame() {
    if (_scriptableContainer) {
        PrintScriptable(_scriptableContainer->CurrentTypedUpgrade());
    }
    if (_sceneContainer) {
        PrintScene(_sceneContainer->CurrentTypedUpgrade());
    }
}

void UsageUpgradeExample::OnEnable() {
    if (_scriptableContainer) {
        _scriptableContainer->Upgraded.Add({this, &UsageUpgradeExample::PrintScriptable});
    }
    if (_sceneContainer) {
        _sceneContainer->Upgraded.Add({this, &UsageUpgradeExample::PrintScene});
    }
}

void UsageUpgradeExample::OnDisable() {
    if (_scriptableContainer) {
        // Has to name the same object and method as the Add in OnEnable.
        _scriptableContainer->Upgraded.Remove({this, &UsageUpgradeExample::PrintScriptable});
    }
    if (_sceneContainer) {
        _sceneContainer->Upgraded.Remove({this, &UsageUpgradeExample::PrintScene});
    }
}

void UsageUpgradeExample::PrintScriptable(UpgradeExample* step) {
    Log::Info("current scriptable Damage equal: {0}", DamageOf(step));
}

void UsageUpgradeExample::PrintScene(UpgradeExample* step) {
    Log::Info("current scene Damage equal: {0}", DamageOf(step));
}

void UsageUpgradeExample::UpgradeScriptable() {
    if (_scriptableContainer) {
        _scriptableContainer->SetCurrentUpgradeIndex(_scriptableContainer->CurrentUpgradeIndex() + 1);
    }
}

void UsageUpgradeExample::UpgradeScene() {
    if (_sceneContainer) {
        _sceneContainer->SetCurrentUpgradeIndex(_sceneContainer->CurrentUpgradeIndex() + 1);
    }
}

void UsageUpgradeExample::BuyScriptableUpgrade() {
    if (ScriptableUpgrades) {
        // The result is dropped, so a refused purchase logs nothing here. On an upgrade ladder a
        // successful one moves the saved level through SetCurrentUpgradeIndex, which raises the
        // item's signal.
        ScriptableUpgrades->TryBuy();
    }
}

} // namespace fennick::meta
