#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "session/input/InputConfig.h"
#include "ui/popups/Popup.h"

namespace fennick::game {

/// Shows how to play with the configured kind of input, and holds the game paused until the player taps.
class TutorialPopup final : public ui::Popup {
public:
    static void Describe(TypeBuilder<TutorialPopup>& type);

    struct ControlPrompt {
        static void Describe(TypeBuilder<ControlPrompt>& type);

        session::ControlType type = session::ControlType::Taps;
        Handle<CanvasGroup> panel;
    };

    void StartTutorial();
    void EndTutorial();
    void ShowControlPrompt(session::ControlType type);
    const ControlPrompt* GetPromptByType(session::ControlType type) const;
    void DisableAllControlPrompts();
    void OnOpened() { StartTutorial(); }
    void OnClosed() { EndTutorial(); }
    void Pause();
    void Unpause();

    bool IsStarted() const { return _isStarted; }

    Signal<> Started;
    Signal<> Ended;

private:
    void OnAwake() override { DisableAllControlPrompts(); }
    void OnStart() override;
    void OnUpdate() override;

    std::vector<ControlPrompt> _controlPrompts;
    float _animationDuration = 0.2f;
    bool _isStarted = false;
    /// Only a pause of its own is undone: the toggle would otherwise pause a game that never was.
    bool _isPaused = false;
    Tween _fade;
};

} // namespace fennick::game
