/*
 * Checks a state machine whose states are child objects: entering a state shows its child and
 * leaving it hides the child. `Machine` spawns one parent with three states and hooks their enter
 * and exit signals to a log; the tests then step frames or ask for changes and compare `Shown`,
 * `Flags` and the log. `Log()` empties the log as it reads, so each check starts from the one
 * before. The last test drives the plain `StateMachine`, which works on state pointers and needs
 * no scene.
 */
#include "events/statemachines/SceneStateMachine.h"
#include "events/EventsTypes.h"
#include "events/statemachines/TransitionConditions.h"
#include "support/EngineTest.h"

namespace fennick::events {
namespace {

using namespace testing;

/// A condition component that a test sets by hand.
class Switch final : public ConditionBase {
public:
    static void Describe(TypeBuilder<Switch>& type) { type.Base<ConditionBase>(); }

    bool IsMet() override { return on; }

    // Starts off, so a transition guarded by it is not taken until a test flips it.
    bool on = false;
};

class SceneStateMachineTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        RegisterTypes(types);
        types.Add<Switch>();
    }

    /// A machine "Flow" with states "A", "B" and "C", started at A unless `fields` say otherwise. Each entry and
    /// exit is noted in `log`.
    SceneStateMachine& Machine(std::string_view fields = R"("_startingState": "A#StateBehavior")",
                               std::string_view transitionsOfA = "[]") {
        // `fields` gets its leading comma only when it is not empty, so passing "" makes a machine
        // without a starting state. `transitionsOfA` must be a whole JSON array. Paths in `fields`
        // start at Flow ("A#StateBehavior"), those in the transitions at A ("../B#StateBehavior",
        // "..#Switch").
        SceneObject& flow = Spawn(fmt::format(R"({{"name": "Flow", "components": [
            {{"type": "SceneStateMachine", "_verbose": true{}{}}}, {{"type": "Switch"}}],
            "children": [{{"name": "A", "components": [{{"type": "StateBehavior", "_transitions": {}}}]}},
                         {{"name": "B", "components": [{{"type": "StateBehavior"}}]}},
                         {{"name": "C", "components": [{{"type": "StateBehavior"}}]}}]}})",
                                              fields.empty() ? "" : ", ", fields, transitionsOfA));
        // The handlers go on after the spawn but before any frame has run. The starting state is
        // entered on the first frame, so its "+A" is still caught.
        for (const Handle<SceneObject>& child : flow.Children()) {
            auto& state = child->Require<StateBehavior>();
            const std::string name = child->Name();
            state.OnEnter().Add([this, name] { log.push_back("+" + name); });
            state.OnExit().Add([this, name] { log.push_back("-" + name); });
        }
        return flow.Require<SceneStateMachine>();
    }

    /// The names of the active children, and of the current state.
    static std::string Shown(const SceneStateMachine& machine) {
        // "B|B" means that only B is active and B is the current state, "|" that no child is shown
        // and no state is current. The two halves are read separately, so a child left active by
        // mistake shows up.
        std::string shown;
        for (const Handle<SceneObject>& child : machine.Owner().Children()) {
            if (child->IsActive()) {
                shown += child->Name();
            }
        }
        return shown + "|" + (machine.CurrentState() ? machine.CurrentState()->Owner().Name() : "");
    }

    static std::string Flags(const SceneStateMachine& machine) {
        // Gives "" both for a state in the middle and for a machine without a current state, so it
        // is read together with `Shown`.
        return fmt::format("{}{}", machine.AtFirst() ? "first" : "", machine.AtLast() ? "last" : "");
    }

    std::vector<std::string> Log() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

TEST_F(SceneStateMachineTest, TheStartingStateIsEnteredOnceOnTheFirstFrameWithTheOthersHidden) {
    SceneStateMachine& machine = Machine();
    // The children are hidden and no state is current before the first frame, so nothing flashes
    // up between spawn and start.
    EXPECT_EQ(Shown(machine), "|");
    Step();
    EXPECT_EQ(Shown(machine), "A|A");
    EXPECT_THAT(Log(), ElementsAre("+A"));
    EXPECT_THAT(TakeMessages(), Contains("(+) Flow ENTERED state A"));
    Step(3);
    EXPECT_THAT(Log(), IsEmpty());

    SceneStateMachine& idle = Machine("");
    Step(3);
    EXPECT_EQ(Shown(idle), "|");
    EXPECT_THAT(Log(), IsEmpty());
}

TEST_F(SceneStateMachineTest, NextAndPreviousWalkTheChildrenAndMayExitAtTheEnds) {
    SceneStateMachine& machine = Machine();
    Step();
    struct Move {
        bool next;
        bool exitAtEnd;
        std::string shown;
        std::string flags;
    };
    // The rows run in sequence, each from where the last one ended. At C, `Next(false)` stays put
    // while `Next(true)` exits. From the exited machine either direction enters A, as the fifth
    // and eighth rows show.
    const Move moves[] = {
        {true, false, "B|B", ""},      {true, false, "C|C", "last"},  {true, false, "C|C", "last"},
        {true, true, "|", ""},         {true, false, "A|A", "first"}, {false, false, "A|A", "first"},
        {false, true, "|", ""},        {false, true, "A|A", "first"}, {true, true, "B|B", ""},
        {false, true, "A|A", "first"},
    };
    for (const Move& move : moves) {
        const Handle<StateBehavior> result =
            move.next ? machine.Next(move.exitAtEnd) : machine.Previous(move.exitAtEnd);
        EXPECT_EQ(Shown(machine), move.shown);
        EXPECT_EQ(Flags(machine), move.flags);
        // Holds for the exits too: the call then returns an empty handle, just as `CurrentState()`
        // does.
        EXPECT_EQ(result, machine.CurrentState());
    }
    // The third and sixth moves are held at an end and leave no entry, so staying put is not an
    // exit followed by a new entry.
    EXPECT_THAT(Log(), ElementsAre("+A", "-A", "+B", "-B", "+C", "-C", "+A", "-A", "+A", "-A", "+B", "-B", "+A"));
}

TEST_F(SceneStateMachineTest, AnExitedMachineFollowsNoTransitionAndExitsNothingTwice) {
    SceneStateMachine& machine =
        Machine(R"("_startingState": "A#StateBehavior")", R"([{"NextState": "../B#StateBehavior",
        "_conditions": [{"type": "ComponentTransitionCondition", "_condition": "..#Switch"}]}])");
    Step();
    machine.Exit();
    EXPECT_THAT(TakeMessages(), Contains("(-) Flow EXITED state: A"));
    // The guard of A's transition now holds, yet A is no longer current, so the two frames below
    // must not bring up B.
    machine.Owner().Require<Switch>().on = true;
    Step(2);
    EXPECT_EQ(Shown(machine), "|");
    // Indexes count from 0, so 2 is C. No state was current, hence "+C" follows without a second
    // "-A".
    machine.ChangeState(2);
    EXPECT_THAT(Log(), ElementsAre("+A", "-A", "+C"));

    // The switch is still on, so A is entered and then left for B on the very next frame.
    machine.ChangeState(0);
    Step();
    EXPECT_EQ(Shown(machine), "B|B");
    EXPECT_THAT(Log(), ElementsAre("-C", "+A", "-A", "+B"));
}

TEST_F(SceneStateMachineTest, TransitionsTakeTheFirstThatHoldsAndAnEmptyTargetHoldsTheState) {
    // The first transition has a condition but no `NextState`. While the switch is off it is
    // passed over and the second, which has no conditions, leads to C.
    SceneStateMachine& machine = Machine(R"("_startingState": "A#StateBehavior")", R"([
        {"_conditions": [{"type": "ComponentTransitionCondition", "_condition": "..#Switch"}]},
        {"NextState": "../C#StateBehavior"}])");
    Step(3);
    EXPECT_EQ(Shown(machine), "C|C") << "an empty condition list is met";
    machine.ChangeState("A");
    // Set before any frame runs with A current. Both transitions now hold, the first wins, and its
    // empty target keeps the machine in A for all three frames.
    machine.Owner().Require<Switch>().on = true;
    Step(3);
    EXPECT_EQ(Shown(machine), "A|A");
    EXPECT_THAT(Log(), ElementsAre("+A", "-A", "+C", "-C", "+A"));
}

TEST_F(SceneStateMachineTest, RefusedChangesLogAndChangeNothing) {
    SceneStateMachine& machine = Machine();
    Step();
    // Drops the message about entering A, since the list at the end is compared exactly.
    TakeMessages();
    EXPECT_FALSE(machine.ChangeState("A"));
    EXPECT_FALSE(machine.ChangeState("X"));
    SceneObject& stranger = Spawn(R"({"name": "Stranger", "components": [{"type": "StateBehavior"}]})");
    machine.ChangeState(stranger.Require<StateBehavior>());
    // With three states the valid indexes are 0 to 2.
    EXPECT_THROW(machine.ChangeState(3), std::out_of_range);
    // A fourth child puts index 3 in range, but it has no StateBehavior. Reaching it by name or by
    // index therefore throws a different error from the one above.
    machine.Owner().CreateChild("Bare");
    EXPECT_THROW(machine.ChangeState("Bare"), NullReferenceError);
    EXPECT_THROW(machine.ChangeState(3), NullReferenceError);
    EXPECT_EQ(Shown(machine), "ABare|A") << "a bare child is none of the machine's business";
    EXPECT_THAT(Log(), ElementsAre("+A"));
    // One message for each of the first four refusals, in call order. The two null reference
    // errors log nothing.
    EXPECT_THAT(TakeMessages(),
                ElementsAre("State change ignored. State machine Flow already in A state.",
                            "Flow does not contain a state by the name of X please verify the name of the state you "
                            "are trying to reach.",
                            "State Stranger is not a child of Flow StateMachine state change canceled.",
                            "Index is greater than the amount of states in the StateMachine Flow please verify the "
                            "index you are trying to change to."));

    EXPECT_EQ(machine.ChangeState("B"), machine.CurrentState());
    EXPECT_EQ(machine.CurrentState()->Owner().Name(), "B");
}

TEST_F(SceneStateMachineTest, ReentryExitsAndEntersTheCurrentStateAgain) {
    SceneStateMachine& machine = Machine(R"("_startingState": "B#StateBehavior", "_allowReentry": true)");
    Step();
    bool activeInExit = true;
    // Reads the flag from inside the exit signal: the object is already inactive there, while
    // `CurrentState()` still points at the state being left.
    machine.CurrentState()->OnExit().Add([&] { activeInExit = machine.CurrentState()->Owner().IsActive(); });
    EXPECT_TRUE(machine.ChangeState("B"));
    EXPECT_FALSE(activeInExit);
    EXPECT_EQ(Shown(machine), "B|B");
    EXPECT_THAT(Log(), ElementsAre("+B", "-B", "+B"));
}

TEST_F(SceneStateMachineTest, AChangeMadeWhileAStateExitsOutlivesNothing) {
    SceneStateMachine& machine = Machine();
    Step();
    // The nested `Next` makes A exit once more, which runs this handler a second time, hence two
    // "-A" in the log. The flag lets only the first run ask for a change; without it each exit
    // would ask for another.
    bool again = true;
    machine.CurrentState()->OnExit().Add([&] {
        if (std::exchange(again, false)) {
            machine.Next(false);
        }
    });
    machine.Exit();
    EXPECT_EQ(Shown(machine), "A|A");
    Step();
    EXPECT_THAT(Log(), ElementsAre("+A", "-A", "-A", "+A"));
}

TEST_F(SceneStateMachineTest, ThePlainMachineExitsTheOldStateAndEntersTheNew) {
    State first;
    State second;
    std::vector<std::string> heard;
    first.OnEnter().Add([&] { heard.push_back("+1"); });
    first.OnExit().Add([&] { heard.push_back("-1"); });
    second.OnEnter().Add([&] { heard.push_back("+2"); });
    StateMachine machine(&first);
    machine.Tick();
    machine.ChangeState(&second);
    machine.ChangeState(nullptr);
    // Starts out non-null so that the reset to null by `NeedTransition` can be seen.
    IState* next = &first;
    EXPECT_FALSE(machine.NeedTransition(next));
    EXPECT_EQ(next, nullptr);
    EXPECT_THAT(heard, ElementsAre("+1", "-1", "+2"));
}

} // namespace
} // namespace fennick::events
