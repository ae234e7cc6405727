/*
 * Walks through the tutorial's steps in list order. The cut scene's end leads to `CheckTutState`,
 * which on the first level announces the beginning and activates step 0. Button clicks then call
 * `EndStep`, which moves on by one until the list runs out and `EndTut` announces the end.
 */
#include "game/tutorial/TutControl.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "game/flow/Game.h"
#include "game/flow/LevelsHandler.h"

namespace fennick::game {

using events::EventManager;
using events::LevelEnum;
using events::TutorEnum;

void TutStep::Describe(TypeBuilder<TutStep>& type) {
    type.Field("_tutButton", &TutStep::_tutButton)
        .Field("_needToClick", &TutStep::_needToClick)
        .Field("_hint", &TutStep::_hint);
}

void TutControl::Describe(TypeBuilder<TutControl>& type) {
    type.Field("_clickHand", &TutControl::_clickHand)
        .Field("_tutSteps", &TutControl::_tutSteps)
        .Operation("CheckTutState", &TutControl::CheckTutState)
        .Operation("EndStep", &TutControl::EndStep)
        .Operation("EndTut", &TutControl::EndTut);
}

void TutControl::OnFirstFrame() {
    EventManager::Add(LevelEnum::CutSceneEnded, {this, &TutControl::CheckTutState}).AddTo(_disposal);
    EventManager::Add(LevelEnum::EndLevel, {this, &TutControl::EndTut}).AddTo(_disposal);
}

void TutControl::OnDestroy() {
    _disposal.Dispose();
    // Another control may have taken the instance over in its `OnCreate`; it is cleared only while
    // it still points here.
    if (_instance->Get() == this) {
        *_instance = {};
    }
}

void TutControl::CheckTutState() {
    const Handle<Game> game = Game::Instance();
    if (!game || !game->GetLevelsHandler().IsFirstLevel()) {
        // Listeners receive `TutorEnd` here with no `TutorBegin` before it.
        EndTut();
        return;
    }
    EventManager::Invoke(TutorEnum::TutorBegin);
    _currentStep = 0;
    _active = true;
    ActivateTutStep();
}

void TutControl::ActivateTutStep() {
    // An empty list ends the tutorial right after it began.
    if (_currentStep >= int(_tutSteps.size())) {
        EndTut();
        return;
    }
    const TutStep& step = _tutSteps[static_cast<std::size_t>(_currentStep)];
    step._tutButton->Activate(step);
    if (_clickHand) {
        _clickHand->Show(step._tutButton->GetTransform(), step._hint);
    }
}

void TutControl::EndStep() {
    if (_clickHand) {
        _clickHand->Hide();
    }
    ++_currentStep;
    if (_currentStep >= int(_tutSteps.size())) {
        EndTut();
    } else {
        ActivateTutStep();
    }
}

// Can run more than once, after the last step and again at `EndLevel`, so `TutorEnd` listeners
// must bear repeats.
void TutControl::EndTut() {
    EventManager::Invoke(TutorEnum::TutorEnd);
    if (_clickHand) {
        _clickHand->Hide();
    }
}

} // namespace fennick::game
