#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "session/input/Commands.h"

#include <array>
#include <memory>

namespace fennick::session {

/// Turns the player's input into the commands it was given. Code gives them; a command left unset is skipped.
class IInputReader {
public:
    virtual ~IInputReader() = default;

    virtual std::shared_ptr<ICommand> StartGameCommand() const = 0;
    virtual void SetStartGameCommand(std::shared_ptr<ICommand> command) = 0;
    virtual std::shared_ptr<ICommand> PauseResumeCommand() const = 0;
    virtual void SetPauseResumeCommand(std::shared_ptr<ICommand> command) = 0;
};

/// Keys to commands, whatever the game's state. It takes the commands as they are on its first frame.
class KeyInputReader final : public Component, public IInputReader {
public:
    static void Describe(TypeBuilder<KeyInputReader>& type);

    std::shared_ptr<ICommand> StartGameCommand() const override { return _startGameCommand; }
    void SetStartGameCommand(std::shared_ptr<ICommand> command) override { _startGameCommand = std::move(command); }
    std::shared_ptr<ICommand> PauseResumeCommand() const override { return _pauseResumeCommand; }
    void SetPauseResumeCommand(std::shared_ptr<ICommand> command) override { _pauseResumeCommand = std::move(command); }

    std::shared_ptr<RotateCommand> RotateLeftCommand() const { return _rotateLeftCommand; }
    void SetRotateLeftCommand(std::shared_ptr<RotateCommand> command) { _rotateLeftCommand = std::move(command); }
    std::shared_ptr<RotateCommand> RotateRightCommand() const { return _rotateRightCommand; }
    void SetRotateRightCommand(std::shared_ptr<RotateCommand> command) { _rotateRightCommand = std::move(command); }
    std::shared_ptr<ICommand> StopRotateCommand() const { return _stopRotateCommand; }
    void SetStopRotateCommand(std::shared_ptr<ICommand> command) { _stopRotateCommand = std::move(command); }

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Key _startGameKey = Key::Return;
    Key _pauseResumeKey = Key::Space;
    Key _rotateLeftKey = Key::LeftArrow;
    Key _rotateRightKey = Key::RightArrow;
    /// Watched, but no command answers it: the quick landing has none.
    Key _quickLandKey = Key::DownArrow;

    std::shared_ptr<ICommand> _startGameCommand;
    std::shared_ptr<ICommand> _pauseResumeCommand;
    std::shared_ptr<RotateCommand> _rotateLeftCommand;
    std::shared_ptr<RotateCommand> _rotateRightCommand;
    std::shared_ptr<ICommand> _stopRotateCommand;

    std::array<Key, 5> _keys = {};
    std::array<std::shared_ptr<ICommand>, 4> _commands;
};

/// A double tap, while a game is on, to the pause/resume command.
class TouchInputReader : public Component, public IInputReader {
public:
    static void Describe(TypeBuilder<TouchInputReader>& type);

    std::shared_ptr<ICommand> StartGameCommand() const override { return _startGameCommand; }
    void SetStartGameCommand(std::shared_ptr<ICommand> command) override { _startGameCommand = std::move(command); }
    std::shared_ptr<ICommand> PauseResumeCommand() const override { return _pauseResumeCommand; }
    void SetPauseResumeCommand(std::shared_ptr<ICommand> command) override { _pauseResumeCommand = std::move(command); }

protected:
    /// The step of every frame. Throws a `NullReferenceError` without a game session.
    virtual void Update();
    virtual void OnPointerDown();

    void SendStartOrPauseCommand();

    float TapMaxDistance() const { return _tapMaxDistance; }
    Vector2 LastPosition() const { return _lastPosition; }
    void SetLastPosition(const Vector2& position) { _lastPosition = position; }

private:
    void OnUpdate() final { Update(); }

    /// Game time since the object's scene was loaded.
    double SinceLevelLoad() const;

    float _tapMaxDistance = 0.1f;
    float _doubleClickTime = 0.2f;
    std::shared_ptr<ICommand> _startGameCommand;
    std::shared_ptr<ICommand> _pauseResumeCommand;
    Vector2 _lastPosition = {0, 0};
    double _lastClickTime = 0;
};

/// Also turns a drag sideways (or up and down, as `InputConfig` says) into rotate commands, and a finger that stays
/// put into the pause/resume command, once a press.
class SwipeInputReader final : public TouchInputReader {
public:
    static void Describe(TypeBuilder<SwipeInputReader>& type);

    void SetRotateLeftCommand(std::shared_ptr<RotateCommand> command) { _rotateLeftCommand = std::move(command); }
    void SetRotateRightCommand(std::shared_ptr<RotateCommand> command) { _rotateRightCommand = std::move(command); }
    void SetStopRotateCommand(std::shared_ptr<ICommand> command) { _stopRotateCommand = std::move(command); }

protected:
    void Update() override;
    void OnPointerClamped();
    void SendRotateCommand(float deltaX);
    void SendStopRotateCommand();

private:
    float _swipeMinDistance = 12;
    std::shared_ptr<RotateCommand> _rotateLeftCommand;
    std::shared_ptr<RotateCommand> _rotateRightCommand;
    std::shared_ptr<ICommand> _stopRotateCommand;
    /// Whether this press has sent the pause/resume command already.
    bool _hasPausedThisPress = false;
};

} // namespace fennick::session
