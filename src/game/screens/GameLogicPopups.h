#pragma once

#include "engine/canvas/Text.h"
#include "ui/popups/Popup.h"

namespace fennick::game {

/// Pauses the game-logic flow's game until the player goes on or home.
class PausePopup final : public ui::Popup {
public:
    static void Describe(TypeBuilder<PausePopup>& type);

    void Resume();
    void Home();

private:
    void OnAwake() override {}
    void OnStart() override;

    Handle<Text> _coinsCountText;
};

/// Asks for consent to the terms of use.
class LicensePopup final : public ui::Popup {
public:
    static void Describe(TypeBuilder<LicensePopup>& type);

    static constexpr std::string_view AcceptKey = "LicenseAccept";

    void OpenURL();
    void Accept();
    void Exit();

private:
    void OnAwake() override {}
    void OnStart() override {}

    std::string URL;
};

/// Offers a bonus level for an advertisement.
class BonusLevelPopup final : public ui::Popup {
public:
    static void Describe(TypeBuilder<BonusLevelPopup>& type);

    void Initialize(Callback endAction) { _endClickAction = std::move(endAction); }
    void SetSpecialLevel();
    void NoThanks();

private:
    void OnAwake() override {}
    void OnStart() override {}

    Callback _endClickAction;
};

/// A chest of keys and coins; its advertisement step only writes a line to the log.
class ChestPopup final : public ui::Popup {
public:
    static void Describe(TypeBuilder<ChestPopup>& type);

    void HandleChest() {}
    void UpdateCOunter() {}
    void ADSAddKey();

private:
    void OnAwake() override {}
    void OnStart() override {}

    Handle<Text> _keyCountText;
    Handle<Text> _coinsCountText;
    Handle<Text> _addKeysCountText;
    Handle<SceneObject> _nextButton;
    Handle<SceneObject> _adsButton;
    double startKeysCount = 0;
};

} // namespace fennick::game
