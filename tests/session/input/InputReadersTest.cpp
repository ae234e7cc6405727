/*
 * Drives the key, touch and swipe readers with simulated input and checks which commands they
 * execute. Recording commands are handed to a reader through its setters and write to the
 * fixture's log, so what ran, and in which order, is compared as plain text. A reader is spawned
 * after the session it needs, gets its commands and is then fed frames. The log outlives a
 * Restart, so the tests that loop over cases clear it themselves.
 */
#include "session/input/InputReaders.h"

#include "../SessionFixture.h"
#include "events/channel/EventManager.h"

namespace fennick::session {
namespace {

using namespace testing;
using events::EventManager;
using events::GameStatesEM;
using events::MainEnumEvent;

constexpr Vector2 Middle = {270, 480};

/// Notes each time it is executed, under its name.
class Recorder final : public ICommand {
public:
    // The log is kept by reference, so a recorder must not outlive the fixture that owns it.
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}

    void Execute() override { _log.push_back(_name); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

class RotateRecorder final : public RotateCommand {
public:
    RotateRecorder(std::vector<std::string>& log, std::string name)
        : RotateCommand(0), _log(log), _name(std::move(name)) {}

    void Execute() override { _log.push_back(_name); }
    // The angle goes into the entry, which tells the two overloads apart: the key reader leaves a
    // bare "left", the swipe reader "left -20".
    void Execute(float angle) override { _log.push_back(fmt::format("{} {}", _name, angle)); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

class InputReadersTest : public SessionFixture {
protected:
    void SpawnSession() {
        Spawn(R"({"name": "Session", "components": [{"type": "GameLogic", "States": "#GameStateHandler"},
                                                    {"type": "GameStateHandler"}]})");
    }

    template <class T>
    T& Reader() {
        return Spawn(fmt::format(R"({{"components": [{{"type": "{}"}}]}})", ShortName(typeid(T))))
            .template Require<T>();
    }

    std::shared_ptr<Recorder> Record(std::string name) { return std::make_shared<Recorder>(_log, std::move(name)); }
    std::shared_ptr<RotateRecorder> RecordRotation(std::string name) {
        return std::make_shared<RotateRecorder>(_log, std::move(name));
    }

    /// Taps, and taps again `gap` seconds after the first press.
    void DoubleTap(double gap) {
        PressPointer(Middle);
        ReleasePointer();
        // The gap counts from the first press, so the press and release come off the wait. At 60
        // frames a second a gap of 0.15 would be 9 frames, 7 of them waited here.
        Step(static_cast<int>(std::lround(gap / FrameSeconds)) - 2);
        PressPointer(Middle);
        ReleasePointer();
    }

    std::vector<std::string> _log;
};

TEST_F(InputReadersTest, EachKeyExecutesTheCommandAtItsPlaceAndTheQuickLandKeyNone) {
    KeyInputReader& reader = Reader<KeyInputReader>();
    reader.SetStartGameCommand(Record("start"));
    reader.SetPauseResumeCommand(std::make_shared<PauseResumeCommand>());
    reader.SetRotateLeftCommand(RecordRotation("left"));
    int pauses = 0;
    EventManager::Add(MainEnumEvent::Pause, [&] { ++pauses; });
    // Commands must be set by this first step; one set afterwards goes unnoticed.
    Step();
    reader.SetRotateRightCommand(RecordRotation("right"));

    for (Key key : {Key::Return, Key::LeftArrow, Key::RightArrow, Key::DownArrow, Key::A}) {
        TapKey(key);
    }
    // The right rotate command came too late to be seen.
    EXPECT_THAT(_log, ElementsAre("start", "left"));
    TapKey(Key::Space);
    EXPECT_EQ(pauses, 1) << "in any state of the game";
}

TEST_F(InputReadersTest, ADoubleTapWhileTheGameIsOnExecutesThePauseCommandAtTheSecondTap) {
    for (const auto& [gap, expected] : std::vector<std::pair<double, std::size_t>>{{0.15, 1}, {0.25, 0}}) {
        Restart();
        SpawnSession();
        TouchInputReader& reader = Reader<TouchInputReader>();
        reader.SetPauseResumeCommand(Record("pause"));
        // A second of running keeps the coming tap clear of the level's loading, which would
        // otherwise count as a first tap.
        RunFor(1);
        DoubleTap(0.15);
        EXPECT_THAT(_log, IsEmpty()) << "not before the game starts";

        EventManager::Invoke(GameStatesEM::StartGame);
        RunFor(1);
        PressPointer(Middle);
        EXPECT_THAT(_log, IsEmpty());
        ReleasePointer();
        // The two gaps lie on either side of the longest one that still makes a double tap: 0.15
        // pauses, 0.25 does not.
        Step(static_cast<int>(std::lround(gap / FrameSeconds)) - 2);
        PressPointer(Middle);
        // Checked with the pointer still down, since the command runs on the press and not on the
        // release.
        EXPECT_EQ(_log.size(), expected) << gap;
        _log.clear();
    }
}

TEST_F(InputReadersTest, AFirstTapJustAfterTheLevelLoadedCountsAsADoubleTap) {
    Restart();
    SpawnSession();
    EventManager::Invoke(GameStatesEM::StartGame);
    Reader<TouchInputReader>().SetPauseResumeCommand(Record("pause"));
    Tap(Middle);
    EXPECT_THAT(_log, ElementsAre("pause"));
}

TEST_F(InputReadersTest, WithoutAGameSessionTheTouchReaderFails) {
    Reader<TouchInputReader>();
    Step();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("There is no game logic")));
}

TEST_F(InputReadersTest, ADragInOneFrameChoosesARotationByItsSideAndSize) {
    struct Case {
        const char* control;
        Vector2 drag;
        std::vector<std::string> expected;
    };
    // The angle is the horizontal difference with its sign turned: 20 to the right gives "left
    // -20", 20 to the left gives "right 20". A drag of 10 is too short, and one of 15 by 25 is
    // more vertical than horizontal. The stop follows even when no rotation ran.
    const std::vector<Case> cases = {
        {"LeftRigthSwipe", {20, 0}, {"left -20", "stop"}},
        {"LeftRigthSwipe", {-20, 0}, {"right 20", "stop"}},
        {"LeftRigthSwipe", {10, 0}, {"stop"}},
        {"LeftRigthSwipe", {15, 25}, {"stop"}},
        // The vertical control turns by the horizontal difference too.
        {"UpDownSwipe", {15, 25}, {"left -15", "stop"}},
        {"Taps", {20, 0}, {"stop"}},
        {"SwipeTorsion", {20, 0}, {"stop"}},
    };
    for (const Case& each : cases) {
        WriteAsset("Configs/InputConfig", fmt::format(R"({{"type": "InputConfig", "Type": "{}"}})", each.control));
        Restart();
        SpawnSession();
        SwipeInputReader& reader = Reader<SwipeInputReader>();
        reader.SetRotateLeftCommand(RecordRotation("left"));
        reader.SetRotateRightCommand(RecordRotation("right"));
        reader.SetStopRotateCommand(Record("stop"));
        EventManager::Invoke(GameStatesEM::StartGame);
        PressPointer(Middle);
        MovePointer(Middle + each.drag);
        ReleasePointer();
        EXPECT_EQ(_log, each.expected) << each.control << " " << each.drag.x << ", " << each.drag.y;
        _log.clear();
    }
}

TEST_F(InputReadersTest, AFingerHeldStillAsksForThePauseOnceAPress) {
    SpawnSession();
    SwipeInputReader& reader = Reader<SwipeInputReader>();
    reader.SetPauseResumeCommand(Record("pause"));
    EventManager::Invoke(GameStatesEM::StartGame);
    RunFor(1);
    for (int press = 0; press < 2; ++press) {
        PressPointer(Middle);
        // Twenty frames of holding still give one pause, not one a frame; a new press can ask
        // again.
        Step(20);
        ReleasePointer();
        RunFor(1);
    }
    EXPECT_THAT(_log, ElementsAre("pause", "pause"));
}

} // namespace
} // namespace fennick::session
