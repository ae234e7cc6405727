/*
 * Locks buttons while the tutorial runs and counts presses toward its steps. `TutControl` hands a
 * step to `Activate`, each click then runs `ShowClickFinger`, and once there are enough clicks
 * that calls `EndStep`, which may activate the next button. `TutObject` listens for the begin
 * event alone.
 */
#include "game/tutorial/TutButton.h"

#include "engine/data/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "events/channel/EventManager.h"
#include "game/tutorial/TutControl.h"

namespace fennick::game {

using events::EventManager;
using events::TutorEnum;

void TutButton::Describe(TypeBuilder<TutButton>& type) {
    type.Field("_overrideBehaviour", &TutButton::_overrideBehaviour)
        .Field("_button", &TutButton::_button)
        .Field("_needToClick", &TutButton::_needToClick)
        .Operation("Block", &TutButton::Block)
        .Operation("UnBlock", &TutButton::UnBlock)
        .Operation("ShowClickFinger", &TutButton::ShowClickFinger);
}

void TutButton::OnFirstFrame() {
    EventManager::Add(TutorEnum::TutorBegin, {this, &TutButton::Block}).AddTo(_disposal);
    EventManager::Add(TutorEnum::TutorEnd, {this, &TutButton::UnBlock}).AddTo(_disposal);
    _tutControl = TutControl::Instance();
    if (_button) {
        _button->Clicked.Add({this, &TutButton::ShowClickFinger});
    }
}

// A button with its own `_needToClick` flag set stays pressable throughout. That flag is separate
// from the step's `_needToClick`, which is a number of presses.
void TutButton::Block() {
    if (_needToClick) {
        return;
    }
    if (_button) {
        _button->SetInteractable(false);
    }
    if (_overrideBehaviour) {
        _overrideBehaviour->SetEnabled(false);
    }
}

// Runs for exempt buttons too, and the state from before `Block` is not remembered: both parts end
// up switched on.
void TutButton::UnBlock() {
    if (_button) {
        _button->SetInteractable(true);
    }
    if (_overrideBehaviour) {
        _overrideBehaviour->SetEnabled(true);
    }
}

void TutButton::Activate(const TutStep& step) {
    _stepInfo = step;
    _currentClick = 0;
}

void TutButton::ShowClickFinger() {
    if (!_tutControl || !_tutControl->Active()) {
        return;
    }
    ++_currentClick;
    const int need = _stepInfo ? _stepInfo->_needToClick : 0;
    // With 2 presses needed, the first leaves the count at 1 and nothing happens, and the second
    // ends the step. `EndStep` can activate this same button again and reset the count, so nothing
    // here reads it afterwards.
    if (_currentClick >= need) {
        _tutControl->EndStep();
    }
}

void TutObject::Describe(TypeBuilder<TutObject>& type) {
    type.Field("_tutorialObject", &TutObject::_tutorialObject)
        .Operation("ShowTut", &TutObject::ShowTut)
        .Operation("HideTut", &TutObject::HideTut);
}

void TutObject::OnFirstFrame() {
    EventManager::Add(TutorEnum::TutorBegin, {this, &TutObject::ShowTut}).AddTo(_disposal);
}

void TutObject::ShowTut() {
    if (_tutorialObject) {
        _tutorialObject->SetActive(true);
    }
}

void TutObject::HideTut() {
    if (_tutorialObject) {
        _tutorialObject->SetActive(false);
    }
}

} // namespace fennick::game
