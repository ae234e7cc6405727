/*
 * Polls the keys and the primary pointer every frame and runs the commands the readers were given.
 * Keys find their command by array index, while touch compares the pointer with a position and a
 * time remembered from earlier. `SwipeInputReader` builds on the touch step: the base class
 * handles a new press first, then a held pointer is measured against the remembered position, and
 * a release sends the stop command.
 */
#include "session/input/InputReaders.h"

#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "session/game/GameLogic.h"
#include "session/input/InputConfig.h"

#include <cmath>

namespace fennick::session {

namespace {

constexpr const char* Namespace = "Core.Input.Readers";

template <class T>
void ExecuteIfSet(const std::shared_ptr<T>& command) {
    if (command) {
        command->Execute();
    }
}

} // namespace

void KeyInputReader::Describe(TypeBuilder<KeyInputReader>& type) {
    type.Namespace(Namespace)
        .Field("_startGameKey", &KeyInputReader::_startGameKey)
        .Field("_pauseResumeKey", &KeyInputReader::_pauseResumeKey)
        .Field("_rotateLeftKey", &KeyInputReader::_rotateLeftKey)
        .Field("_rotateRightKey", &KeyInputReader::_rotateRightKey)
        .Field("_quickLandKey", &KeyInputReader::_quickLandKey);
}

// `OnUpdate` pairs the two arrays by index, so a key and its command must keep the same place in
// both lists. A command set after this point does not reach the copies. The rotate commands are
// held here as plain `ICommand`, so a key runs them without an angle, unlike a swipe.
void KeyInputReader::OnFirstFrame() {
    _keys = {_startGameKey, _pauseResumeKey, _rotateLeftKey, _rotateRightKey, _quickLandKey};
    _commands = {_startGameCommand, _pauseResumeCommand, _rotateLeftCommand, _rotateRightCommand};
}

void KeyInputReader::OnUpdate() {
    const Input& input = Input::Get();
    // The fifth key has no command at its place, and does nothing.
    for (std::size_t i = 0; i < _commands.size(); ++i) {
        if (input.GetKey(_keys[i]).wasPressed) {
            ExecuteIfSet(_commands[i]);
        }
    }
}

void TouchInputReader::Describe(TypeBuilder<TouchInputReader>& type) {
    type.Namespace(Namespace)
        .Field("_tapMaxDistance", &TouchInputReader::_tapMaxDistance)
        .Field("_doubleClickTime", &TouchInputReader::_doubleClickTime)
        .AfterRead([](TouchInputReader& reader) {
            reader._tapMaxDistance = std::max(reader._tapMaxDistance, 0.0f);
            reader._doubleClickTime = std::max(reader._doubleClickTime, 0.0f);
        });
}

void TouchInputReader::Update() {
    if (GameLogic::Instance().States().IsStarted() && Input::Get().Pointer().wasPressed) {
        OnPointerDown();
    }
}

// With the default of 0.2, presses at 3.00 and 3.15 seconds are 0.15 apart and send the command,
// while a press at 3.50 only starts a new pair. The time is stored after the comparison, since
// storing it first would make every gap zero.
void TouchInputReader::OnPointerDown() {
    _lastPosition = Input::Get().PointerPosition();
    const double now = SinceLevelLoad();
    if (now - _lastClickTime <= _doubleClickTime) {
        SendStartOrPauseCommand();
    }
    _lastClickTime = now;
}

void TouchInputReader::SendStartOrPauseCommand() {
    ExecuteIfSet(_pauseResumeCommand);
}

// Without a scene nothing is subtracted, and the result is the plain game time.
double TouchInputReader::SinceLevelLoad() const {
    const Handle<Scene> scene = Owner().GetScene();
    return Time::Get().Now() - (scene ? scene->LoadedAt() : 0);
}

// A negative minimum would make the left and right tests in `SendRotateCommand` overlap: at -5, a
// move of 3 to the right would pass `deltaX < 5` and count as a move to the left.
void SwipeInputReader::Describe(TypeBuilder<SwipeInputReader>& type) {
    type.Namespace(Namespace)
        .Base<TouchInputReader>()
        .Field("_swipeMinDistance", &SwipeInputReader::_swipeMinDistance)
        .AfterRead(
            [](SwipeInputReader& reader) { reader._swipeMinDistance = std::max(reader._swipeMinDistance, 0.0f); });
}

void SwipeInputReader::Update() {
    // Runs first because, during a game, it moves the last position to the new press. The held
    // step below would otherwise measure a jump from where the previous drag ended.
    TouchInputReader::Update();
    const ButtonState pointer = Input::Get().Pointer();
    if (pointer.wasPressed) {
        _hasPausedThisPress = false;
    }
    if (pointer.isHeld) {
        OnPointerClamped();
    }
    if (pointer.wasReleased) {
        SendStopRotateCommand();
    }
}

void SwipeInputReader::OnPointerClamped() {
    const Vector2 position = Input::Get().PointerPosition();
    const float deltaX = position.x - LastPosition().x;
    const float deltaY = position.y - LastPosition().y;
    // A finger that stays put asks once a press, and not in every frame that it is held.
    if (std::abs(deltaX) < TapMaxDistance() && std::abs(deltaY) < TapMaxDistance() && !_hasPausedThisPress) {
        _hasPausedThisPress = true;
        SendStartOrPauseCommand();
    }
    const ControlType control = InputConfig::Instance()->GetType();
    // The main axis must win outright, so an exact diagonal rotates nothing. `Taps` and
    // `SwipeTorsion` match neither case and send no rotation.
    const bool isRotation = (control == ControlType::LeftRigthSwipe && std::abs(deltaX) > std::abs(deltaY)) ||
                            (control == ControlType::UpDownSwipe && std::abs(deltaY) > std::abs(deltaX));
    if (isRotation) {
        SendRotateCommand(deltaX);
    }
    // Moves on only after `SendRotateCommand` has read the old position for its angle. The deltas
    // are therefore steps from one frame to the next, not the whole drag since the press.
    SetLastPosition(position);
}

// A move to the left turns right, and the other way round. With the default minimum of 12, going
// from x 300 to 280 gives -20 and picks the right command; a step of exactly 12 picks none.
void SwipeInputReader::SendRotateCommand(float deltaX) {
    const float angle = DeltaAngle(Input::Get().PointerPosition().x, LastPosition().x);
    std::shared_ptr<RotateCommand> command;
    if (deltaX < -_swipeMinDistance) {
        command = _rotateRightCommand;
    } else if (deltaX > _swipeMinDistance) {
        command = _rotateLeftCommand;
    }
    if (command) {
        command->Execute(angle);
    }
}

void SwipeInputReader::SendStopRotateCommand() {
    ExecuteIfSet(_stopRotateCommand);
}

} // namespace fennick::session
