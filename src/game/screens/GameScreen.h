#pragma once

#include "events/channel/EventDisposal.h"
#include "meta/economic/rewards/Rewards.h"
#include "ui/popups/BaseScreen.h"

namespace fennick::game {

/// The game's screen, which opens the catalogue's start, result and settings popups when the game logic asks.
class GameScreen final : public ui::BaseScreen {
public:
    static void Describe(TypeBuilder<GameScreen>& type);

    void OpenStartGame();
    void OpenLosePopup();
    void OpenWinPopup(const meta::CurrencyReward& reward);
    void Settings();

private:
    void OnCreate() override;
    void OnDestroy() override;

    events::EventDisposal _disposable;
};

} // namespace fennick::game
