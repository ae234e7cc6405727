#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/core/Static.h"
#include "ui/popups/Popup.h"

namespace fennick::game {

/// The base's start popup, whose button launches the next level.
class StartGamePopup final : public ui::Popup {
public:
    static void Describe(TypeBuilder<StartGamePopup>& type);

    static Handle<StartGamePopup> Instance() { return *_instance; }

private:
    void OnAwake() override { *_instance = this; }
    void OnStart() override;
    void OnDestroy() override;

    void StartLevel();

    static inline Static<Handle<StartGamePopup>> _instance;

    Handle<Button> _startButton;
};

} // namespace fennick::game
