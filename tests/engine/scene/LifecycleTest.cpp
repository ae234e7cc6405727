/*
 * Runs small scenes frame by frame and compares the hooks that were called, in their exact order,
 * with a written list. Probe overrides the hooks and appends to the shared log, which the tests
 * empty with TakeCalls so that the next check sees just what came after. The fixture puts markers
 * around the first scene into the same log, and the routines of one test write to it too. Where
 * something has to happen in the middle of a frame, a test attaches a function to a probe's hook.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

// Lives outside the fixture and the engine, so hooks that run while one engine gives way to the
// next can still write to it.
std::vector<std::string> calls;

/// Notes each hook as "<object> <hook>", and does whatever the test has attached to it.
class Probe : public Component {
public:
    // Lets a scene file set the note. OnCreate puts it into its entry, so "A create loaded" shows
    // that fields are filled in before that hook runs.
    static void Describe(TypeBuilder<Probe>& type) { type.Field("_note", &Probe::_note); }

    // Keyed by the hook's word, such as "late". For creation the note is part of the key, so
    // "create" matches just while the note is empty.
    std::map<std::string, std::function<void()>> on;

private:
    void OnCreate() override { Note("create" + _note); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }

    // The entry is written before the attached function runs, so a hook that throws is still in
    // the log. The check with contains matters: on[hook] alone would insert an empty
    // std::function, and calling that throws.
    void Note(const std::string& hook) {
        calls.push_back(Owner().Name() + " " + hook);
        if (on.contains(hook)) {
            on[hook]();
        }
    }

    std::string _note;
};

class Idle final : public Component {};

/// Stands for a member that owns an object, and destroys it when it is freed itself.
class Keeper final : public Component {
public:
    // Runs when the component is freed, which is later than its destroy hook, so the destruction
    // it asks for arrives while others are being carried out.
    ~Keeper() override { Destroy(kept); }

    Handle<SceneObject> kept;
};

class LifecycleTest : public EngineTest {
protected:
    void Install(Engine& engine, TypeRegistry& types) override {
        types.Add<Probe, Idle>();
        // Assigns instead of appending, so a new engine's log starts here without the entries of
        // the one before.
        engine.BeforeFirstScene.emplace_back([] { calls = {"before"}; });
        engine.AfterFirstScene.emplace_back([] { calls.emplace_back("after"); });
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    /// One that has had its first frame.
    Probe& Started(std::string name, Handle<SceneObject> parent = {}) {
        // An empty parent makes a root. The frame of zero seconds brings the first-frame hook
        // without a physics step, but it runs for probes started earlier too, so functions are
        // best attached after the last call of this.
        Probe& probe = (parent ? parent->CreateChild(name) : World::Get().Create(name)).Add<Probe>();
        Step(1, 0);
        calls.clear();
        return probe;
    }
};

TEST_F(LifecycleTest, ALoadedSceneRunsInTheFramesOrder) {
    WriteAsset("Scene", R"({"objects": [
        {"name": "A", "components": [{"type": "Probe", "_note": " loaded"}], "children": [
            {"name": "Off", "active": false, "components": [{"type": "Probe"}]}]},
        {"name": "B", "components": [{"type": "Probe"}]},
        {"name": "C", "components": [{"type": "Probe", "enabled": false}]}]})");
    Restart("Scene");
    // Creation runs through the whole scene before the first enable. "Off" is inactive and gets no
    // hook at all, while C, whose object is active but which is disabled itself, is created and
    // not enabled.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("before", "A create loaded", "B create", "C create", "A enable", "B enable", "after"));

    // Waits for the next frame from within the physics step, and "routine" is missing from the log
    // below: the update of the same frame does not count as the next one.
    const auto routine = []() -> Routine {
        co_await NextPhysicsStep();
        calls.emplace_back("routine physics");
        co_await NextFrame();
        calls.emplace_back("routine");
    };
    const auto ending = []() -> Routine {
        co_await EndOfFrame();
        calls.emplace_back("routine end");
    };
    const auto nextFrame = []() -> Routine {
        co_await NextFrame();
        calls.emplace_back("routine update");
    };
    auto& a = World::Get().FindRoot("A")->Require<Probe>();
    a.StartRoutine(ending());
    a.StartRoutine(nextFrame());
    a.StartRoutine(routine());
    // B is doomed before its turn, so it has no "late" entry, yet its disable and destroy hooks
    // wait until the end-of-frame routines have run.
    a.on["late"] = [] { Destroy(World::Get().FindRoot("B")); };
    // 0.02 seconds is the length of one physics step, so this frame contains exactly one.
    Step(1, 0.02);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A first", "B first", "A physics", "B physics", "routine physics", "A update", "B update",
                            "routine update", "A late", "routine end", "B disable", "B destroy"));

    Quit();
    // C was created but not enabled, so it hears of the quit and of its destruction but gets no
    // disable.
    EXPECT_THAT(TakeCalls(), ElementsAre("A quit", "C quit", "A disable", "A destroy", "C destroy"));
}

TEST_F(LifecycleTest, ActivationRunsItsHooksInsideTheCall) {
    SceneObject& root = Spawn(R"({"name": "A", "active": false, "children": [
        {"name": "B", "components": [{"type": "Probe"}]}]})");
    calls.clear();
    root.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("B create", "B enable"));
    // B was enabled and disabled between two frames. Its first-frame hook is still owed, and comes
    // after the move below.
    root.SetActive(false);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("B disable"));

    // As a root, B no longer depends on the inactive A, so the move itself enables it. It is not
    // created a second time.
    root.Child(0).SetParent(nullptr);
    Step(1, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("B enable", "B first", "B update", "B late"));

    const auto probe = World::Get().Find<Probe>();
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    Step(1, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("B disable", "B enable", "B update", "B late"));
}

TEST_F(LifecycleTest, AComponentThatDeactivatesItselfAtCreationIsNeverEnabled) {
    calls.clear();
    SceneObject& object = World::Get().Create("A");
    // The function passed to Add runs before OnCreate, which is why a creation hook can still be
    // attached in it.
    object.Add<Probe>([&](Probe& probe) { probe.on["create"] = [&] { object.SetActive(false); }; });
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A create"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
    Probe& killer = Started("Killer");
    const Handle victim = Started("Victim");
    const Handle child = Started("Child", victim->Owner());
    killer.on["update"] = [&] { Destroy(victim->Owner()); };
    bool wasThere = false;
    // Runs in the last hook of the subtree. The parent has had its own destroy hook and cannot be
    // found in the world any more, but handles to it still work, so nothing is freed until the
    // hooks are through.
    child->on["destroy"] = [&] { wasThere = victim && !World::Get().FindRoot("Victim"); };
    Step(1, 0);

    EXPECT_THAT(TakeCalls(), ElementsAre("Killer update", "Killer late", "Victim disable", "Child disable",
                                         "Victim destroy", "Child destroy"));
    EXPECT_TRUE(wasThere);
    EXPECT_FALSE(child);

    // The slots are in use again by now.
    killer.on.clear();
    // The killer's function had to be cleared first: this runs a frame, and the function would go
    // through the victim's handle, which is empty by now.
    Started("Newcomer");
    EXPECT_FALSE(victim);
    EXPECT_THAT([&] { victim->IsEnabled(); }, ThrowsWith<NullReferenceError>("The Probe is missing or destroyed"));
}

TEST_F(LifecycleTest, DestructionHooksMayDestroyAndCreate) {
    Probe& first = Started("First");
    const Handle second = Started("Second");
    Handle<SceneObject> stillborn;
    // Asks for four things in the middle of a destruction: another component's end, that of its
    // own object, a child for that doomed object, and a new root. The child gets no hooks and is
    // gone after the frame; the heir is created and enabled on the spot.
    first.on["destroy"] = [&] {
        Destroy(second);
        Destroy(first.Owner());
        stillborn = first.Owner().CreateChild("Stillborn").Add<Probe>().Owner();
        World::Get().Create("Heir").Add<Probe>();
    };
    Destroy(first);
    // A repeated request changes nothing, as the log has one disable and one destroy for First.
    Destroy(first);
    const Handle secondObject = second->Owner();
    Step(1, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("Second update", "Second late", "First disable", "First destroy",
                                         "Heir create", "Heir enable", "Second disable", "Second destroy"));
    EXPECT_FALSE(stillborn || second);
    EXPECT_TRUE(secondObject);
}

TEST_F(LifecycleTest, WhatADestructorDestroysGetsItsHooks) {
    auto& keeper = World::Get().Create("Keeper").Add<Keeper>();
    const Handle kept = keeper.kept = Started("Kept").Owner();
    Destroy(keeper);
    // The log holds a single update over two frames, so Kept was gone before the second one
    // reached its updates.
    Step(2, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("Kept update", "Kept late", "Kept disable", "Kept destroy"));
    EXPECT_FALSE(kept);
}

TEST_F(LifecycleTest, ADestructorMayDestroyWhatIsBeingFreed) {
    const Handle root = World::Get().Create("Root");
    SceneObject& middle = root->CreateChild("Middle");
    middle.CreateChild("Freed first");
    // The keeper points at its own parent, so its destructor asks for the destruction of an object
    // whose subtree is just being freed.
    middle.CreateChild("Keeper").Add<Keeper>().kept = middle;
    Destroy(root);
    Step(2);
    EXPECT_FALSE(root);
}

TEST_F(LifecycleTest, DestructionCanBePutOffOrTakeEffectAtOnce) {
    const Handle parent = World::Get().Create("Parent");
    const Handle child = Started("Child", parent).Owner();
    DestroyAfter(*child, 0.2f);
    // Disables the child and takes it from its parent before returning, although a delayed
    // destruction is already pending for it.
    Discard(*child);
    EXPECT_THAT(TakeCalls(), ElementsAre("Child disable"));
    EXPECT_EQ(parent->ChildCount(), 0);

    DestroyAfter(*parent, 0.5f);
    // The delay goes on for an inactive object. At 60 frames a second, 0.5 seconds are 30 frames:
    // the parent is there after 29 and gone after one more.
    parent->SetActive(false);
    Step(29);
    EXPECT_TRUE(parent && !child);
    Step();
    EXPECT_FALSE(parent);
}

TEST_F(LifecycleTest, AChildMovedOutOfADoomedParentLives) {
    SceneObject& parent = World::Get().Create("Parent");
    const Handle child = Started("Child", parent);
    Destroy(parent);
    // Doom comes down from the parent and is not fixed in the child, so moving the child away
    // lifts it.
    EXPECT_TRUE(child->IsDoomed());
    child->Owner().SetParent(nullptr);
    Step(1, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("Child update", "Child late"));
}

TEST_F(LifecycleTest, AnExceptionCostsOnlyItsHook) {
    Probe& thrower = Started("Thrower");
    Started("Other");
    thrower.on["update"] = [] { throw std::runtime_error("Ouch"); };
    Step(1, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Ouch (in Probe on Thrower)"));
    // The thrower's late hook still runs, so an exception ends neither the frame nor the
    // component.
    EXPECT_THAT(TakeCalls(), ElementsAre("Thrower update", "Other update", "Thrower late", "Other late"));
}

TEST_F(LifecycleTest, IdleComponentsLeaveTheFrame) {
    for (int i = 0; i < 100; ++i) {
        World::Get().Create("Idle").Add<Idle>();
    }
    Step(3);
    // Idle overrides no hook, so a hundred of them must leave these lists empty.
    for (const auto hook : {FrameHook::PhysicsStep, FrameHook::Update, FrameHook::LateUpdate}) {
        EXPECT_EQ(Lifecycle::Get().ListedCount(hook), 0U);
    }
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTimeAndNeverCatchUpOnAStall) {
    Probe& probe = Started("A");
    int steps = 0;
    probe.on["physics"] = [&] {
        ++steps;
        EXPECT_FLOAT_EQ(Time::Get().Delta(), 0.02f);
    };
    RunFor(1);
    EXPECT_EQ(std::exchange(steps, 0), 50);

    Time::Get().SetScale(0.5f);
    RunFor(1);
    // One second at half speed is 0.5 scaled seconds, or 25 steps of 0.02. Together with the first
    // second, that makes 1.5 scaled and 2 unscaled.
    EXPECT_EQ(std::exchange(steps, 0), 25);
    EXPECT_NEAR(Time::Get().Now(), 1.5, 1e-9);
    EXPECT_NEAR(Time::Get().UnscaledNow(), 2, 1e-9);

    Time::Get().SetScale(1);
    Step(1, 30);
    // A frame of 30 seconds would have room for 1500 steps, but 5 are run.
    EXPECT_EQ(steps, 5);
}

TEST_F(LifecycleTest, ARestartResetsStaticsAndEmptiesHandles) {
    static Static<int> count;
    *count = 7;
    const Handle old = Started("Old");
    Restart();
    // Gives the new engine an object that could take the old one's place, so a handle that ignored
    // the restart might lead to it.
    Started("New");
    EXPECT_EQ(*count, 0);
    EXPECT_FALSE(old);
}

} // namespace
} // namespace fennick
