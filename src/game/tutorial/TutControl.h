#pragma once

#include "engine/core/Static.h"
#include "events/channel/EventDisposal.h"
#include "game/tutorial/TutButton.h"
#include "game/tutorial/TutorialClickControl.h"

namespace fennick::game {

/// Teaches the skill buttons on the first level: once the cut scene ends, the hand points at each step's button
/// in turn while the other tutorial buttons are locked.
class TutControl final : public Component {
public:
    static void Describe(TypeBuilder<TutControl>& type);

    static Handle<TutControl> Instance() { return *_instance; }

    /// At each cut scene's end: begins on the first level, and only ends it on any other.
    void CheckTutState();
    void ActivateTutStep();
    void EndStep();
    void EndTut();

    /// Whether the tutorial has begun in this scene; it stays so after its end.
    bool Active() const { return _active; }
    int CurrentStep() const { return _currentStep; }

private:
    void OnCreate() override { *_instance = this; }
    void OnFirstFrame() override;
    void OnDestroy() override;

    static inline Static<Handle<TutControl>> _instance;

    Handle<TutorialClickControl> _clickHand;
    std::vector<TutStep> _tutSteps;
    events::EventDisposal _disposal;
    int _currentStep = 0;
    bool _active = false;
};

} // namespace fennick::game
