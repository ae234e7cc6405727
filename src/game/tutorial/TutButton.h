#pragma once

#include "engine/canvas/controls/Button.h"
#include "events/channel/EventDisposal.h"

#include <optional>

namespace fennick::game {

class TutButton;
class TutControl;

/// One step of the tutorial: the button to press, how often, and what the hint says it does.
struct TutStep {
    static void Describe(TypeBuilder<TutStep>& type);

    Handle<TutButton> _tutButton;
    int _needToClick = 1;
    std::string _hint;
};

/// A button that the tutorial knows: locked while the tutorial runs unless it is to be pressed, and counting its
/// presses toward its step.
class TutButton final : public Component {
public:
    static void Describe(TypeBuilder<TutButton>& type);

    void Block();
    void UnBlock();
    void Activate(const TutStep& step);

    /// The button's click while the tutorial runs.
    void ShowClickFinger();

    Handle<Button> GetButton() const { return _button; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposal.Dispose(); }

    Handle<Component> _overrideBehaviour;
    Handle<Button> _button;
    bool _needToClick = false;
    events::EventDisposal _disposal;
    Handle<TutControl> _tutControl;
    std::optional<TutStep> _stepInfo;
    int _currentClick = 0;
};

/// An object shown only once the tutorial has begun.
class TutObject final : public Component {
public:
    static void Describe(TypeBuilder<TutObject>& type);

    void ShowTut();
    void HideTut();

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposal.Dispose(); }

    Handle<SceneObject> _tutorialObject;
    events::EventDisposal _disposal;
};

} // namespace fennick::game
