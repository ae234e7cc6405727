/*
 * Drives an Animator through AnimatorManager and measures when its callbacks arrive. SetUp writes
 * the graph asset before it spawns the object that names it. The tests start a state with a
 * counting callback, step until the count is reached and compare the real time spent with the
 * state's length, speed and the time scale. The last test covers the small components that start,
 * blur or punch an animation.
 */
#include "presentation/animation/AnimatorManager.h"

#include "engine/core/Time.h"
#include "presentation/PresentationTypes.h"
#include "presentation/animation/AnimationHelpers.h"
#include "support/EngineTest.h"

namespace fennick::presentation {
namespace {

using namespace testing;

class AnimatorManagerTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    void SetUp() override {
        EngineTest::SetUp();
        // "attack" lasts 2 seconds at speed 2, so it is over after 1. "wave" exists in the
        // additional layer alone, which the lookup test relies on.
        WriteAsset("Graph", R"({"type": "AnimationGraph", "start": "idle",
            "parameters": {"Start": "Bool", "IsBlur": "Bool"},
            "states": {"idle": {"clip": {"length": 1, "loop": true}}, "attack": {"speed": 2, "clip": {"length": 2}},
                       "swing": {"clip": {"length": 1}}},
            "layers": [{"start": "rest", "states": {"rest": {"clip": {"length": 1}}, "wave": {"clip": {"length": 1}}}}]})");
        _owner = &Spawn(R"({"components": [{"type": "Animator", "graph": "Graph"},
                                          {"type": "AnimatorManager", "animator": "#Animator"}]})");
    }

    AnimatorManager& Manager() const { return _owner->Require<AnimatorManager>(); }
    Animator& GetAnimator() const { return _owner->Require<Animator>(); }

    /// Real seconds from now until the callback has come as often as that.
    double SecondsUntil(const int& calls, int count = 1) {
        const double start = Time::Get().UnscaledNow();
        // The limit of 600 frames turns a callback that never comes into a wrong time instead of
        // an endless loop.
        for (int frames = 0; calls < count && frames < 600; ++frames) {
            Step();
        }
        return Time::Get().UnscaledNow() - start;
    }

    // The callback keeps a reference to the counter, which must live as long as the callback may
    // still come.
    Callback Counter(int& calls) {
        return [&calls] { ++calls; };
    }

    SceneObject* _owner = nullptr;
};

TEST_F(AnimatorManagerTest, AStateIsPlayedAgainOnlyWhenAskedTo) {
    Manager().PlayAnimation("swing");
    RunFor(0.5);
    // Half of the one second has passed, and asking for the state that is already playing leaves
    // its progress at 0.5. The last argument of the next call is what forces it back to 0.
    Manager().PlayAnimation("swing");
    EXPECT_NEAR(GetAnimator().CurrentState()->progress, 0.5f, 0.02f);
    Manager().PlayAnimation("swing", 0, 0, true);
    EXPECT_NEAR(GetAnimator().CurrentState()->progress, 0, 1e-4f);
    EXPECT_EQ(Manager().CurrentAnimationName(), "swing");
    EXPECT_FLOAT_EQ(Manager().GetStateLengthByName("swing"), 1);
}

TEST_F(AnimatorManagerTest, TheCallbackComesAfterTheStatesLengthAtItsSpeed) {
    int calls = 0;
    Manager().PlayAnimationWithCallback("attack", 0, Counter(calls));
    EXPECT_NEAR(SecondsUntil(calls), 1 + 2 * FrameSeconds, 1.5 * FrameSeconds);

    // Slow motion lengthens the wait.
    Time::Get().SetScale(0.5f);
    // The 1 second of "attack" takes 2 real seconds at half speed, and SecondsUntil reads the
    // unscaled clock. The counter already stands at 1, hence the wait for a count of 2.
    Manager().PlayAnimationWithCallback("attack", 0, Counter(calls), true);
    EXPECT_NEAR(SecondsUntil(calls, 2), 2 + 2 * FrameSeconds, 2.5 * FrameSeconds);
}

TEST_F(AnimatorManagerTest, ATimedCallbackAndAnEndCallback) {
    int onTime = 0;
    int onFinish = 0;
    Manager().PlayAnimationWithCustomCallbackInTime("swing", 0, 0.3f, Counter(onTime), Counter(onFinish));
    EXPECT_NEAR(SecondsUntil(onTime), 0.3 + 2 * FrameSeconds, 1.5 * FrameSeconds);
    EXPECT_EQ(onFinish, 0);
    // Measured from the first callback on: 1 second of "swing" less the 0.3 already gone.
    EXPECT_NEAR(SecondsUntil(onFinish), 0.7, 1.5 * FrameSeconds);

    // Beyond the end, the end comes right after.
    Manager().PlayAnimationWithCustomCallbackInTime("swing", 0, 3, Counter(onTime), Counter(onFinish), true);
    SecondsUntil(onTime, 2);
    // The state lasts 1 second but the timed callback was asked for after 3. The end callback
    // waits for it and follows within about a frame, so the order of the two holds.
    EXPECT_NEAR(SecondsUntil(onFinish, 2), 0.01, 1.5 * FrameSeconds);
}

TEST_F(AnimatorManagerTest, AStateThatTheFirstLayerLacksEndsAtOnce) {
    int calls = 0;
    // Drops the messages so far, so that the check below sees just those of the next call.
    TakeMessages();
    // "wave" plays on layer 1, but its length and speed are looked up in the first layer. Both
    // lookups fail with a message, the speed falls back to 1, and the callback comes after about
    // three frames instead of one second.
    Manager().PlayAnimationWithCallback("wave", 1, Counter(calls));
    EXPECT_NEAR(SecondsUntil(calls), 3 * FrameSeconds, 1.5 * FrameSeconds);
    EXPECT_THAT(TakeMessages(),
                IsSupersetOf({HasSubstr("State length not found!"), HasSubstr("State speed multiplier not found!")}));
    EXPECT_FLOAT_EQ(Manager().GetStateSpeedMultiplierByName("wave"), 1);
}

TEST_F(AnimatorManagerTest, ATooShortDelayIsRaisedAndCallbacksGoWithTheObject) {
    int calls = 0;
    Manager().PlayAnimationWithCallbackInTime("swing", 0, Counter(calls), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid delay!")));
    // A delay of 0 is reported as an error, yet the callback is not lost: it comes about one frame
    // later.
    EXPECT_NEAR(SecondsUntil(calls), FrameSeconds, 0.5 * FrameSeconds);

    Manager().PlayAnimationWithCallbackInTime("idle", 0, Counter(calls), 0.5f);
    Manager().PlayAnimationWithCallback("attack", 0, Counter(calls));
    // Switching the object off drops the waiting callbacks for good, and switching it on again
    // does not revive them. The 2 seconds that follow outlast both waits, 0.5 and 1 second, and
    // the count stays at the 1 from before.
    _owner->SetActive(false);
    _owner->SetActive(true);
    RunFor(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorManagerTest, SmallHelpersStartAndModulateAnimations) {
    SceneObject& figure = Spawn(R"({"components": [{"type": "Animator", "graph": "Graph"}, {"type": "AnimatorBlur"},
                                                   {"type": "ForceAnimation", "_animator": "#Animator", "_animationName": "swing"},
                                                   {"type": "PunchScaler", "_target": "Body", "_strength": [1, 0.5]}],
                                    "children": [{"name": "Body", "scale": [2, 2, 2]}]})");
    auto& animator = figure.Require<Animator>();
    Step();
    EXPECT_EQ(animator.CurrentState()->name, "swing");
    EXPECT_EQ(animator.ValueOf("Start"), 1);
    EXPECT_EQ(animator.ValueOf("IsBlur"), 0);
    // "IsBlur" follows the time scale: 0 at normal speed, 1 in the first frame after the scale
    // drops to a half.
    Time::Get().SetScale(0.5f);
    Step();
    EXPECT_EQ(animator.ValueOf("IsBlur"), 1);

    Transform& body = figure.FindChild("Body")->GetTransform();
    auto& punch = figure.Require<PunchScaler>();
    punch.Scale();
    RunFor(0.1);
    EXPECT_GT(body.LocalScale().x, 2.3f);
    EXPECT_FLOAT_EQ(body.LocalScale().z, 2);
    // The second punch starts while the body is still stretched by the first. It must settle at
    // the original 2 all the same, so the stretched size may not become the new resting size.
    punch.Scale();
    RunFor(0.45);
    EXPECT_THAT(body.LocalScale(), IsNear(Vector3(2)));
}

} // namespace
} // namespace fennick::presentation
