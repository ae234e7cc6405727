#pragma once

#include "events/channel/EventDisposal.h"
#include "game/screens/ResultPopups.h"
#include "game/screens/StartGamePopup.h"

namespace fennick::game {

/// The city flow's popups: the base's start popup and the in-game interface, each shown at its moment, and one
/// result popup at a time.
class PopupsManager final : public Component {
public:
    static void Describe(TypeBuilder<PopupsManager>& type);

    Handle<LosePopup> GetLosePopup() const { return losePopup; }
    Handle<WinPopup> GetWinPopup() const { return winPopup; }
    Handle<ui::Popup> LosePopup() const { return losePopup; }
    Handle<ui::Popup> WinPopup() const { return winPopup; }

    /// Opens a copy of the template on the current screen after `_delay` seconds of game time. A request while one
    /// is pending or open is dropped.
    void OpenPopup(Handle<ui::Popup> _popup, float _delay);

    bool IsOpened() const { return isOpened; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _eventDisposal.Dispose(); }

    void ShowBaseUI();
    void HideUi();
    void ShowGameUI();
    Routine Open(Handle<ui::Popup> popup, float delay);

    Asset<game::LosePopup> losePopup;
    Asset<game::WinPopup> winPopup;
    Handle<StartGamePopup> startGamePopup;
    Handle<SceneObject> inGameUI;
    events::EventDisposal _eventDisposal;
    bool isOpened = false;
};

} // namespace fennick::game
