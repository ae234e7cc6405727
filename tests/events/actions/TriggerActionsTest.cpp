/*
 * Fires trigger actions inside small spawned scenes and checks what they set off. The Action
 * helper builds a "Holder" object whose JSON wires the action under test to counters on its three
 * children, and a counter that fires appends its object's name to the shared `fired` list. Tests
 * then move frames, game time or keys along and compare that list. Fired() empties it as it reads,
 * so an expectation covers just the fires since the previous one.
 */
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "events/EventsTypes.h"
#include "events/actions/CompositeActions.h"
#include "events/actions/HitPauseAction.h"
#include "events/actions/SceneActions.h"
#include "events/actions/TimedActions.h"
#include "support/EngineTest.h"

namespace fennick::events {
namespace {

using namespace testing;

/// The names of the objects whose counters fired, in order.
std::vector<std::string> fired;

/// Notes each fire, and may fire another action from inside its own.
class Counter final : public ActionBase {
public:
    static void Describe(TypeBuilder<Counter>& type) { type.Base<ActionBase>().Field("echo", &Counter::echo); }

    void Fire() override {
        // The name goes in before the echo is followed, so when a chain of fires comes back to
        // this counter the outer fire is already listed.
        fired.push_back(Owner().Name());
        if (echo) {
            echo->Fire();
        }
    }

    Handle<ActionBase> echo;
};

class TriggerActionsTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        RegisterTypes(types);
        types.Add<Counter>();
        // The list is shared by the whole test program, so names left unread by one test would
        // otherwise show up in the next.
        fired.clear();
    }

    /// An object with the action, and children "A", "B" and "C" with counters. `fields` go into the action.
    template <class T>
    T& Action(std::string_view fields = "") {
        // Doubled braces come out of fmt as single ones. The separator is added just when there
        // are fields, since a comma with nothing after it would break the JSON: `"Delay": 2`
        // yields `"type": "...", "Delay": 2`, and no fields yield the type alone.
        const std::string name = TypeOf<T>().name;
        return Spawn(fmt::format(R"({{"name": "Holder", "components": [{{"type": "{}"{}{}}}],
            "children": [{{"name": "A", "components": [{{"type": "Counter"}}]}},
                         {{"name": "B", "components": [{{"type": "Counter"}}]}},
                         {{"name": "C", "components": [{{"type": "Counter"}}]}}]}})",
                                 name, fields.empty() ? "" : ", ", fields))
            .template Require<T>();
    }

    static std::vector<std::string> Fired() { return std::exchange(fired, {}); }
};

TEST_F(TriggerActionsTest, OnceFiresOnlyTheFirstTimeEvenFromInside) {
    auto& once = Action<OnceAction>(R"("_action": "A#Counter")");
    // The counter fires the action that is firing it. The action therefore has to mark itself used
    // before it passes the fire on; marking it afterwards would make the two call each other
    // without end.
    once.Owner().FindChild("A")->Require<Counter>().echo = once;
    for (int i = 0; i < 3; ++i) {
        once.Fire();
    }
    EXPECT_THAT(Fired(), ElementsAre("A"));
    EXPECT_TRUE(once.IsUsed());

    // The used mark can also be loaded, and an action that starts out used drops even its first
    // fire.
    Action<OnceAction>(R"("_action": "A#Counter", "IsUsed": true)").Fire();
    EXPECT_THAT(Fired(), IsEmpty());
}

TEST_F(TriggerActionsTest, ToggleAlternatesFromItsStartingSide) {
    auto& toggle = Action<ToggleAction>(R"("_enabledAction": "A#Counter", "_disabledAction": "B#Counter")");
    for (int i = 0; i < 3; ++i) {
        toggle.Fire();
    }
    EXPECT_THAT(Fired(), ElementsAre("A", "B", "A"));
    // Starting from false, the three fires leave the flag at true, false, true, and the side fired
    // is the one being switched to: A, B, A.
    EXPECT_TRUE(toggle.IsToggled());
    // Starting from true, the first fire switches to false and so goes to the disabled side, B.
    Action<ToggleAction>(R"("IsToggled": true, "_enabledAction": "A#Counter", "_disabledAction": "B#Counter")").Fire();
    EXPECT_THAT(Fired(), ElementsAre("B"));
}

TEST_F(TriggerActionsTest, ACooldownDropsFiresUntilItsGameTimeIsUp) {
    auto& cooldown = Action<CooldownAction>(R"("Delay": 2, "_action": "A#Counter")");
    cooldown.Fire();
    RunFor(1);
    cooldown.Fire();
    EXPECT_TRUE(cooldown.IsInCooldown());
    // One second of the two has passed here. Three seconds at scale 0 add no game time, so the
    // cooldown still holds; the 1.5 seconds after that bring it to 2.5, and the next fire gets
    // through.
    Time::Get().SetScale(0);
    RunFor(3);
    EXPECT_TRUE(cooldown.IsInCooldown());
    Time::Get().SetScale(1);
    RunFor(1.5);
    cooldown.Fire();
    EXPECT_THAT(Fired(), ElementsAre("A", "A"));

    // An inactive object's cooldown runs out all the same, and it can be fired.
    RunFor(1);
    // The fire before this started a new cooldown: 1 second while active and 1.1 while inactive
    // make 2.1, just past the delay. Of the two fires that follow, the first passes and starts
    // another cooldown, which drops the second.
    cooldown.Owner().SetActive(false);
    RunFor(1.1);
    EXPECT_FALSE(cooldown.IsInCooldown());
    cooldown.Fire();
    cooldown.Fire();
    EXPECT_THAT(Fired(), ElementsAre("A"));
    RunFor(2.1);
    EXPECT_FALSE(cooldown.IsInCooldown());

    // A cooldown flag that comes from the data has no fire behind it to end it: five seconds later
    // the action still drops what it gets, even with a delay of 0.
    auto& stuck = Action<CooldownAction>(R"("Delay": 0, "_action": "A#Counter", "IsInCooldown": true)");
    RunFor(5);
    stuck.Fire();
    EXPECT_THAT(Fired(), ElementsAre());
    EXPECT_EQ(stuck.Delay(), 0);
}

TEST_F(TriggerActionsTest, DelayedFiresOverlapAndDieWithTheComponent) {
    // No delay is given, and the times below bracket a default of one second. The fires at 0 and
    // 0.5 keep separate timers: nothing has arrived at 0.95, the first has at 1.05 and the second
    // at 1.55.
    auto& delayed = Action<DelayedAction>(R"("_action": "A#Counter")");
    delayed.Fire();
    RunFor(0.5);
    delayed.Fire();
    RunFor(0.45);
    EXPECT_THAT(Fired(), IsEmpty());
    RunFor(0.1);
    EXPECT_THAT(Fired(), ElementsAre("A"));
    RunFor(0.5);
    EXPECT_THAT(Fired(), ElementsAre("A"));

    delayed.Fire();
    RunFor(0.5);
    delayed.Fire();
    RunFor(0.7);
    EXPECT_THAT(Fired(), ElementsAre("A"));
    // At this point 1.2 seconds have passed since the first fire and 0.7 since the second. The
    // first has been delivered, while the second is still waiting and is lost with the component.
    Destroy(delayed);
    RunFor(1);
    EXPECT_THAT(Fired(), IsEmpty());

    // Neither an inactive object nor a disabled component drops a fire.
    auto& sleeper = Action<DelayedAction>(R"("_action": "A#Counter")");
    sleeper.Fire();
    sleeper.Owner().SetActive(false);
    // This second fire is made while the object is already inactive, and it is accepted and
    // delivered like the first.
    sleeper.Fire();
    sleeper.SetEnabled(false);
    RunFor(1.1);
    EXPECT_THAT(Fired(), ElementsAre("A", "A"));
}

TEST_F(TriggerActionsTest, AChanceFiresThatManyTimesInAHundred) {
    // Each row holds a chance and the least and most hits allowed in 1000 fires. A chance of 1
    // should hit about 10 times and 50 about 500, so the bounds leave room for luck. Values below
    // 0 act as 0 and values above 100 as 100, yet the property reads back the number it was given.
    for (const auto& [chance, least, most] : std::vector<std::tuple<int, int, int>>{
             {0, 0, 0}, {-5, 0, 0}, {1, 1, 25}, {50, 400, 600}, {100, 1000, 1000}, {150, 1000, 1000}}) {
        auto& action =
            Action<RandomChanceAction>(fmt::format(R"("PercentageChance": {}, "_action": "A#Counter")", chance));
        for (int i = 0; i < 1000; ++i) {
            action.Fire();
        }
        const auto count = static_cast<int>(Fired().size());
        EXPECT_THAT(count, AllOf(Ge(least), Le(most))) << chance;
        EXPECT_EQ(action.PercentageChance(), chance);
    }
}

TEST_F(TriggerActionsTest, ASampleFiresEachOfItsActionsInTurnOfChance) {
    auto& sample = Action<RandomSampleAction>(R"("_actions": ["A#Counter", "B#Counter", "C#Counter"])");
    for (int i = 0; i < 300; ++i) {
        sample.Fire();
    }
    std::map<std::string, int> counts;
    for (const std::string& name : Fired()) {
        ++counts[name];
    }
    // Each counter can expect about 100 of the 300 fires, so more than 60 leaves a wide margin for
    // chance while still catching an action that is left out or strongly disfavoured.
    EXPECT_THAT(counts, ElementsAre(Pair("A", Gt(60)), Pair("B", Gt(60)), Pair("C", Gt(60))));
    // With no actions there is nothing to pick, and the fire throws instead of passing quietly.
    EXPECT_THROW(Action<RandomSampleAction>().Fire(), std::out_of_range);
}

TEST_F(TriggerActionsTest, ASeriesFiresInOrderAndStopsAtAGap) {
    auto& series = Action<SeriesAction>(R"("_actions": ["C#Counter", "A#Counter", "B#Counter"])");
    series.Fire();
    EXPECT_THAT(Fired(), ElementsAre("C", "A", "B"));

    auto& broken = Action<SeriesAction>(R"("_actions": ["A#Counter", null, "B#Counter"])");
    // The error comes when the gap is reached, not before the series starts: A has already fired
    // and stays fired, and B is not reached.
    EXPECT_THROW(broken.Fire(), NullReferenceError);
    EXPECT_THAT(Fired(), ElementsAre("A"));
}

TEST_F(TriggerActionsTest, EitherShiftKeySplitsTheFire) {
    auto& splitter = Action<ShiftSplitterAction>(R"("_shiftAction": "A#Counter", "_standardAction": "B#Counter")");
    splitter.Fire();
    for (Key shift : {Key::LeftShift, Key::RightShift}) {
        Play({KeyEvent{shift, true}});
        splitter.Fire();
        // The key is released before the next round, so that the right shift is tested alone and
        // the last fire finds neither key down.
        Play({KeyEvent{shift, false}});
    }
    splitter.Fire();
    EXPECT_THAT(Fired(), ElementsAre("B", "A", "A", "B"));
}

TEST_F(TriggerActionsTest, CallbacksAndResponsesAreCalledAndDebugSaysWhere) {
    auto& callback = Action<CallbackAction>();
    // Firing before Init has set a callback does nothing and does not throw.
    callback.Fire();
    int calls = 0;
    callback.Init([&] { ++calls; });
    // A second Init replaces the first callback instead of joining it, which is why the total is
    // 10 and not 11.
    callback.Init([&] { calls += 10; });
    callback.Fire();
    EXPECT_EQ(calls, 10);

    auto& response =
        Action<SendResponseEventAction>(R"("_onFire": [{"target": "B", "operation": "SetActive", "argument": false},
                                                        {"target": "A#Counter", "operation": "Fire"}])");
    response.Fire();
    EXPECT_FALSE(response.Owner().FindChild("B")->IsActive());
    EXPECT_THAT(Fired(), ElementsAre("A"));

    auto& debug = Action<DebugAction>();
    TakeMessages();
    debug.Fire();
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("Action is firing on Holder")));
}

TEST_F(TriggerActionsTest, ObjectsAreSwitchedAndDestroyedAtTheEndOfTheFrame) {
    auto& setActive = Action<SetActiveAction>(R"("_sceneObject": "A")");
    Handle<SceneObject> a = setActive.Owner().FindChild("A");
    // No state is given in the JSON, and the action then switches its object off.
    setActive.Fire();
    EXPECT_FALSE(a->IsActive());

    auto& destroyOne = Action<DestroySceneObjectAction>(R"("_sceneObject": "A")");
    auto& destroyMany = Action<DestroySceneObjectsAction>(R"("_sceneObjects": ["B", "C"])");
    Handle<SceneObject> one = destroyOne.Owner().FindChild("A");
    std::vector<Handle<SceneObject>> many = {destroyMany.Owner().FindChild("B"), destroyMany.Owner().FindChild("C")};
    destroyOne.Fire();
    destroyMany.Fire();
    // Destruction waits for the end of the frame, so all three handles still lead to live objects
    // right after the fires. After the Step they test false.
    EXPECT_TRUE(one && many[0] && many[1]);
    Step();
    EXPECT_FALSE(one || many[0] || many[1]);
    // The target is now a handle to a destroyed object, and firing at it is the same error as
    // firing at one that was never set, as the next line does.
    EXPECT_THROW(destroyOne.Fire(), NullReferenceError);
    EXPECT_THROW(Action<SetActiveAction>().Fire(), NullReferenceError);
}

TEST_F(TriggerActionsTest, ASpawnedCopyStandsWhereTheSpawnerIsForItsLifespan) {
    WriteAsset("Spark", R"({"name": "Spark"})");
    auto& spawner = Action<SpawnTemplateAction>(
        R"("_template": "Spark", "_attachToSelf": true, "IsTemporary": true, "TemporaryLifespan": 3)");
    spawner.GetTransform().SetLocalPosition({1, 2, 3});
    spawner.Fire();
    Handle<SceneObject> spark = spawner.Owner().FindChild("Spark");
    ASSERT_TRUE(spark);
    EXPECT_THAT(spark->GetTransform().Position(), IsNear(Vector3(1, 2, 3)));
    // The copy is a child of the spawner and sits at its origin, so moving the spawner carries it
    // along to (5, 0, 0).
    spawner.GetTransform().SetLocalPosition({5, 0, 0});
    EXPECT_THAT(spark->GetTransform().Position(), IsNear(Vector3(5, 0, 0)));
    // The lifespan is 3 seconds: the copy is still there at 2.9 and gone at 3.1.
    RunFor(2.9);
    EXPECT_TRUE(spark);
    RunFor(0.2);
    EXPECT_FALSE(spark);

    // Without attaching, each fire leaves a copy among the roots of the active scene, and without
    // a lifespan it stays, so two fires leave two.
    auto& loose = Action<SpawnTemplateAction>(R"("_template": "Spark")");
    loose.GetTransform().SetLocalPosition({0, 1, 0});
    loose.Fire();
    loose.Fire();
    const auto roots = World::Get().ActiveScene().Roots();
    EXPECT_EQ(std::ranges::count_if(roots, [](const auto& root) { return root->Name() == "Spark"; }), 2);
    EXPECT_FALSE(loose.IsTemporary());
}

TEST_F(TriggerActionsTest, ARandomPositionLiesInItsBoxAlsoBeforeTheFirstFrame) {
    auto& own = Action<RandomPositionAction>();
    // No Step has run since the spawn, so the action must work without having been through a
    // frame. With no box given, each axis falls in the range from 0 up to but not including 1.
    own.Fire();
    for (int i = 0; i < 100; ++i) {
        const Vector3 position = own.GetTransform().LocalPosition();
        EXPECT_THAT((std::array{position.x, position.y, position.z}), Each(AllOf(Ge(0.f), Lt(1.f))));
        own.Fire();
    }
    // The origin lies within the box too, so this check is what shows that the object was moved at
    // all.
    EXPECT_NE(own.GetTransform().LocalPosition(), Vector3());

    auto& target =
        Action<RandomPositionAction>(R"("_target": "A", "_positionMin": [2, 2, 2], "_positionMax": [2, 3, 2])");
    Step();
    target.Fire();
    const Vector3 position = target.Owner().FindChild("A")->GetTransform().LocalPosition();
    // Where the minimum equals the maximum the axis is fixed, so x is exactly 2, while y may be
    // anything from 2 up to 3.
    EXPECT_EQ(position.x, 2);
    EXPECT_THAT(position.y, AllOf(Ge(2.f), Lt(3.f)));
    EXPECT_EQ(target.GetTransform().LocalPosition(), Vector3());

    // Its own object stands in only for a target that was never set.
    Destroy(*target.Owner().FindChild("A"));
    Step();
    // Falling back here would move the holder itself without a word, so a target that was set and
    // then destroyed has to raise an error.
    EXPECT_THROW(target.Fire(), NullReferenceError);
    EXPECT_EQ(target.GetTransform().LocalPosition(), Vector3());
}

TEST_F(TriggerActionsTest, AQueuedClipFollowsTheOneThatPlays) {
    auto& queue = Spawn(R"({"components": [
        {"type": "ClipPlayer", "clip": {"length": 0.5, "parts": {".": {"position": [0, 1, 0]}}},
         "clips": {"Rise": {"parts": {".": {"position": [0, 4, 0]}}}}},
        {"type": "QueueAnimationAction", "_animation": "#ClipPlayer", "_animationName": "Rise"}]})")
                      .Require<QueueAnimationAction>();
    RunFor(0.1);
    // The fire comes 0.1 seconds into a clip of 0.5. At 0.3 the first clip still holds y at 1, and
    // by 1.3 "Rise" has taken over with 4.
    queue.Fire();
    RunFor(0.2);
    EXPECT_EQ(queue.GetTransform().LocalPosition().y, 1);
    RunFor(1);
    EXPECT_EQ(queue.GetTransform().LocalPosition().y, 4);
    EXPECT_THROW(Action<QueueAnimationAction>().Fire(), NullReferenceError);
}

TEST_F(TriggerActionsTest, AHitPauseStopsTimeForItsFramesAndNeverForGood) {
    auto& pause = Action<HitPauseAction>();
    pause.Fire();
    std::vector<float> scales;
    for (int i = 0; i < 6; ++i) {
        Step();
        scales.push_back(Time::Get().Scale());
    }
    // Time stands still over four frames, the default, and runs again from the fifth.
    EXPECT_THAT(scales, ElementsAre(0, 0, 0, 0, 1, 1));

    Time::Get().SetScale(0.5f);
    pause.Fire();
    Step(3);
    // Firing during a pause starts the count again. The first pause alone would have ended by the
    // fifth frame, but the scale is still 0 at the seventh. It then goes to 1, not back to the 0.5
    // set before.
    pause.Fire();
    Step(4);
    EXPECT_EQ(Time::Get().Scale(), 0);
    Step();
    EXPECT_EQ(Time::Get().Scale(), 1);

    pause.Fire();
    Step();
    // The action that would end the pause goes away with its object, so it has to restore the
    // scale as it leaves, or time would stay stopped.
    Destroy(pause.Owner());
    Step();
    EXPECT_EQ(Time::Get().Scale(), 1);

    Time::Get().SetScale(0.5f);
    // A pause of no frames leaves the scale alone altogether: it is neither stopped nor reset to
    // 1.
    Action<HitPauseAction>(R"("_framesToPause": 0)").Fire();
    Step(2);
    EXPECT_EQ(Time::Get().Scale(), 0.5f);
}

} // namespace
} // namespace fennick::events
