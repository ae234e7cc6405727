#pragma once

#include "engine/canvas/Text.h"
#include "meta/economic/rewards/Rewards.h"
#include "ui/popups/Popup.h"

namespace fennick::game {

class LosePopupAddit;

/// Tells of a won level and of its reward.
class WinPopup final : public ui::Popup {
public:
    static void Describe(TypeBuilder<WinPopup>& type);

    void Initialize(const meta::CurrencyReward& reward);

    /// The game-logic flow's way on.
    void NextLevel();
    void RestartLevel();

    const meta::CurrencyReward& Reward() const { return _reward; }

private:
    void OnAwake() override {}
    void OnStart() override;
    Routine Exit();

    bool _needExitTime = false;
    float _exitTime = 2;
    Handle<Text> _cointsCount;
    meta::CurrencyReward _reward;
    RoutineHandle _exitRoutine;
};

/// Tells of a lost level.
class LosePopup final : public ui::Popup {
public:
    static void Describe(TypeBuilder<LosePopup>& type);

    void RestartLevel();

private:
    void OnAwake() override {}
    void OnStart() override;
    Routine Exit();

    bool _needExitTime = false;
    float _exitTime = 2;
    Handle<Text> _cointsCount;
    Handle<LosePopupAddit> losePopupAddit;
    RoutineHandle exitRoutine;
};

/// Finishes a won city level from the win popup's button: back to the base, reported, and paid, once.
class WinPopupAddit final : public Component {
public:
    static void Describe(TypeBuilder<WinPopupAddit>& type);

    void NextButtonClicked();

private:
    Handle<WinPopup> winPopup;
    bool _isFinished = false;
};

/// The same for a lost city level, from the lose popup's button.
class LosePopupAddit final : public Component {
public:
    static void Describe(TypeBuilder<LosePopupAddit>& type);

    void RestartButtonClicked();

private:
    Handle<LosePopup> losePopup;
    bool _isFinished = false;
};

} // namespace fennick::game
