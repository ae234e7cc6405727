/*
 * Checks how a RootBehavior shows and hides content through an exchangeable RootProvider: a plain
 * transform, a canvas group or an animator. Most tests build an owner with a child "Content" from
 * JSON, start a transition, run time to either side of its end, and compare activity, alpha or
 * scale. The counted callbacks tell whether a transition finished, was refused or was cancelled.
 * Enabling the behavior already shows its root, so a test begins with a show done or under way.
 */
#include "presentation/roots/RootProvider.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/PresentationTypes.h"
#include "presentation/roots/ActionRouters.h"
#include "presentation/roots/AnimatorRoot.h"
#include "presentation/roots/CanvasGroupRoot.h"
#include "presentation/roots/RootBehavior.h"
#include "presentation/roots/TransformRoot.h"
#include "support/EngineTest.h"

namespace fennick::presentation {
namespace {

using namespace testing;

/// Holds a router, as a popup may.
struct RouterHolder final : Component {
    // Makes the field known to the type registry, so that JSON can fill in the router.
    static void Describe(TypeBuilder<RouterHolder>& type) { type.Field("router", &RouterHolder::router); }

    RootBehaviorRouter router;
};

class RootProviderTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        RegisterTypes(types);
        types.Add<RouterHolder>();
    }

    /// An object whose child "Content" is shown and hidden by `root`, written in data.
    RootBehavior& Behavior(std::string_view root, std::string_view content = R"("components": [])") {
        // Both arguments go into the JSON as they are: `root` must be a whole object and `content`
        // a list of members without outer braces. Content starts inactive, so finding it active
        // later proves that the root was shown.
        return Spawn(fmt::format(R"({{"components": [{{"type": "RootBehavior", "_root": {}}}],
                                      "children": [{{"name": "Content", "active": false, {}}}]}})",
                                 root, content))
            .Require<RootBehavior>();
    }

    // The behavior's object must have a child "Content", since the result of the search is
    // dereferenced at once.
    static SceneObject& Content(const RootBehavior& behavior) { return *behavior.Owner().FindChild("Content"); }

    /// Counts the callbacks of each kind.
    Callback Count(std::string name) {
        // The name is captured by value because the callback may run many frames after this call
        // has returned. The fixture must still be alive then, as the count goes into its map.
        return [this, name] { ++_calls[name]; };
    }

    // Ordered by key, so "hidden" is listed before "shown" in the expectations whichever ran
    // first.
    std::map<std::string, int> _calls;
};

TEST_F(RootProviderTest, ATransformRootWithoutEffectsSwitchesInTheCall) {
    RootBehavior& behavior = Behavior(R"({"type": "TransformRoot", "_root": "Content"})");
    RootProvider& root = behavior.Root();
    EXPECT_TRUE(Content(behavior).IsActive()) << "shown when enabled";
    // Already shown, so the try is refused and its callback is dropped.
    EXPECT_FALSE(root.TryShow(Count("shown")));
    // A plain Show on a shown root drops its callback as well; the single "shown" counted at the
    // end belongs to the TryShow after the hide.
    behavior.Show(Count("shown"));

    behavior.Hide(Count("hidden"));
    EXPECT_FALSE(Content(behavior).IsActive());
    EXPECT_FALSE(root.TryHide(Count("hidden")));
    EXPECT_TRUE(root.TryShow(Count("shown")));
    EXPECT_TRUE(behavior.IsActive());
    EXPECT_THAT(_calls, ElementsAre(Pair("hidden", 1), Pair("shown", 1)));
}

TEST_F(RootProviderTest, TransformEffectsPlayBeforeTheCallback) {
    RootBehavior& behavior = Behavior(R"({"type": "TransformRoot", "_root": "Content",
        "_activationEffect": {"type": "ScaleTransformEffect"},
        "_deactivationEffect": {"type": "LocalMoveTransformEffect", "_delta": [0, 2, 0],
                                "_tweenParameters": {"Duration": 0.5}}})");
    Transform& content = Content(behavior).GetTransform();
    // Enabling has started the scale effect from 0. With no duration given it is about halfway at
    // 0.1 s and complete by 0.25 s.
    EXPECT_EQ(content.LocalScale(), Vector3(0));
    RunFor(0.1);
    EXPECT_THAT(content.LocalScale().x, AllOf(Gt(0.3f), Lt(0.7f)));
    RunFor(0.15);
    EXPECT_EQ(content.LocalScale(), Vector3(1));

    behavior.Hide(Count("hidden"));
    // The hide takes 0.5 s. At 0.45 s the content must still be active and the callback not yet
    // run; both change by 0.55 s.
    RunFor(0.45);
    EXPECT_TRUE(Content(behavior).IsActive());
    EXPECT_THAT(_calls, IsEmpty());
    RunFor(0.1);
    EXPECT_FALSE(Content(behavior).IsActive());
    // The content stays where the move left it once it is hidden.
    EXPECT_EQ(content.LocalPosition(), Vector3(0, 2, 0));
    EXPECT_THAT(_calls, ElementsAre(Pair("hidden", 1)));
}

TEST_F(RootProviderTest, ACanvasGroupFadesAndCountsAsShownOnlyAtItsFullAlpha) {
    RootBehavior& behavior = Behavior(R"({"type": "CanvasGroupRoot", "_canvasGroup": "Content#CanvasGroup",
                                          "_minMaxValues": [0.1, 0.9], "_animationDuration": 0.5})",
                                      R"("components": [{"type": "CanvasGroup", "alpha": 0.9}])");
    RootProvider& root = behavior.Root();
    auto& group = Content(behavior).Require<CanvasGroup>();
    // The authored alpha is 0.9, yet the show on enabling begins from the minimum of 0.1.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.1f);
    EXPECT_FALSE(root.IsActive());
    // With game time stopped the fade must still go on, so it runs on unscaled time.
    Time::Get().SetScale(0);
    RunFor(0.55);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.9f);
    EXPECT_TRUE(root.IsActive());

    // At 0.5 the group is below its full alpha of 0.9 with no transition running, so it does not
    // count as shown. The new show is accepted and starts over from 0.1 instead of going on from
    // 0.5.
    group.SetAlpha(0.5f);
    EXPECT_TRUE(root.TryShow(Count("shown")));
    EXPECT_FLOAT_EQ(group.Alpha(), 0.1f);
    RunFor(0.55);
    root.Hide(Count("hidden"));
    RunFor(0.55);
    EXPECT_FALSE(Content(behavior).IsActive());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.1f);
    EXPECT_THAT(_calls, ElementsAre(Pair("hidden", 1), Pair("shown", 1)));
}

TEST_F(RootProviderTest, ACanvasGroupWithAScaleTargetShrinksItAsItFadesOutAndGivesItsScaleBackOnShowing) {
    RootBehavior& behavior = Behavior(R"({"type": "CanvasGroupRoot", "_canvasGroup": "Content#CanvasGroup",
                                          "_scaleTarget": "Content/Panel", "_hiddenScale": 0.5})",
                                      R"("components": [{"type": "CanvasGroup"}],
                                         "children": [{"name": "Panel", "scale": [2, 2, 2]}])");
    RootProvider& root = behavior.Root();
    auto& group = Content(behavior).Require<CanvasGroup>();
    Transform& panel = Content(behavior).FindChild("Panel")->GetTransform();
    Time::Get().SetScale(0);
    // Lets the show started by enabling finish; a hide begun during it would not start from full
    // alpha.
    RunFor(0.25);
    ASSERT_TRUE(root.IsActive());

    root.Hide(Count("hidden"));
    RunFor(0.15);
    EXPECT_THAT(group.Alpha(), AllOf(Gt(0.f), Lt(1.f)));
    EXPECT_THAT(panel.LocalScale().x, AllOf(Gt(1.f), Lt(2.f))) << "shrinking along with the fade";
    RunFor(0.1);
    EXPECT_FALSE(Content(behavior).IsActive());
    // The hidden scale is a factor on the panel's own scale: 2 * 0.5 = 1.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    EXPECT_THAT(_calls, ElementsAre(Pair("hidden", 1)));

    root.Show(Count("shown"));
    // The scale is back within the call, before any frame of the fade.
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 2);
    // A hide cut short by a show leaves no shrink behind, and a second hide starts from the shown scale.
    RunFor(0.25);
    root.Hide(Count("hidden"));
    RunFor(0.1);
    // The panel is partly shrunk by now. Were its present scale taken as the base, say 1.5, the
    // hide would end at 0.75 instead of 1.
    root.Hide(Count("hidden"));
    RunFor(0.25);
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 1);
    root.ShowInstantly();
    EXPECT_EQ(panel.LocalScale(), Vector3(2));
}

TEST_F(RootProviderTest, ARootStillShowingCanBeHiddenAndANewTransitionCancelsTheLastOne) {
    RootBehavior& behavior = Behavior(R"({"type": "CanvasGroupRoot", "_canvasGroup": "Content#CanvasGroup"})",
                                      R"("components": [{"type": "CanvasGroup"}])");
    RootProvider& root = behavior.Root();
    auto& group = Content(behavior).Require<CanvasGroup>();
    // Enabling has already begun a show; this ends it so that the next Show starts from a hidden
    // root.
    root.HideInstantly();
    root.Show(Count("shown"));
    RunFor(0.1);
    EXPECT_TRUE(root.IsShowing());
    EXPECT_FALSE(root.TryShow(Count("shown")));
    // A root that is still showing refuses another show but accepts a hide. The hide cancels the
    // show, whose callback is never run, and a second hide is refused while the first is under
    // way.
    EXPECT_TRUE(root.TryHide(Count("hidden")));
    EXPECT_FALSE(root.TryHide(Count("hidden")));
    RunFor(0.25);
    EXPECT_FALSE(Content(behavior).IsActive());
    EXPECT_THAT(_calls, ElementsAre(Pair("hidden", 1)));

    root.ShowInstantly();
    root.Hide(Count("hidden"));
    RunFor(0.1);
    // The reverse case: a show cuts the hide short, so the count of "hidden" stays at 1 from
    // before.
    EXPECT_TRUE(root.TryShow(Count("shown")));
    RunFor(0.25);
    EXPECT_TRUE(root.IsActive());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_THAT(_calls, ElementsAre(Pair("hidden", 1), Pair("shown", 1)));

    // An instant change cancels too, and so does the provider's end.
    root.Hide(Count("hidden"));
    root.ShowInstantly();
    auto other = std::make_unique<TransformRoot>();
    behavior.Hide(Count("hidden"));
    // Replacing the provider in the middle of a hide must end that hide. The 0.3 s afterwards are
    // longer than the fade, so a hide that lived on would have switched the content off and added
    // to the count.
    behavior.ChangeType(std::move(other));
    RunFor(0.3);
    EXPECT_TRUE(Content(behavior).IsActive());
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_THAT(_calls, ElementsAre(Pair("hidden", 1), Pair("shown", 1)));
    EXPECT_THAT([&] { behavior.ChangeType(nullptr); }, ThrowsWith<NullReferenceError>("Root is null!"));
}

TEST_F(RootProviderTest, AnAnimatorRootTriggersItsStatesAndWaitsForItsRouter) {
    // The only state has no transitions, so nothing uses up the trigger and its value can be read
    // after Show.
    WriteAsset("Graph", R"({"type": "AnimationGraph", "start": "idle",
        "parameters": {"Show": "Trigger", "Hide": "Trigger"}, "states": {"idle": {"clip": {"length": 1}}}})");
    auto& owner = Spawn(R"({"components": [{"type": "Animator", "graph": "Graph"}, {"type": "DelayedActionRouter"},
        {"type": "AnimatedActionRouter", "_callOnStarted": false},
        {"type": "RootBehavior", "_root": {"type": "AnimatorRoot", "_showTriggerHash": "Show",
                                           "_hideTriggerHash": "Hide"}}]})");
    auto& animator = owner.Require<Animator>();
    auto& behavior = owner.Require<RootBehavior>();
    RootProvider& root = behavior.Root();
    // The root's JSON names neither an animator nor a router, so both must be found on the owner.
    // Of the two routers the delayed one stands first.
    EXPECT_TRUE(root.IsValid()) << "found the animator and the first router";
    owner.SetActive(false);
    root.Show(Count("shown"));
    EXPECT_EQ(animator.ValueOf("Show"), 1);
    // The callback waits for the router: not yet at 0.19 s, done at 0.21 s.
    RunFor(0.19);
    EXPECT_THAT(_calls, IsEmpty());
    RunFor(0.02);
    EXPECT_THAT(_calls, ElementsAre(Pair("shown", 1)));

    auto& router = owner.Require<AnimatedActionRouter>();
    // With `_callOnStarted` off, Init must not run the start callback itself. It runs on the first
    // OnStarted, and the repeated one is ignored.
    router.Init(Count("started"), Count("completed"));
    EXPECT_THAT(_calls, ElementsAre(Pair("shown", 1)));
    router.OnStarted();
    router.OnStarted();
    router.OnCompleted();
    EXPECT_THAT(_calls, ElementsAre(Pair("completed", 1), Pair("shown", 1), Pair("started", 1)));
}

TEST_F(RootProviderTest, ARouterPassesOnToItsBehavior) {
    auto& owner =
        Spawn(R"({"components": [{"type": "RootBehavior", "_root": {"type": "TransformRoot", "_root": "Content"}},
                                            {"type": "RouterHolder", "router": {"_behavior": "#RootBehavior"}}],
                            "children": [{"name": "Content"}]})");
    auto& behavior = owner.Require<RootBehavior>();
    auto& holder = owner.Require<RouterHolder>();
    // The router has no state of its own to check here: its answers must match those of the
    // behavior that its `_behavior` field refers to.
    holder.router.Hide(Count("hidden"));
    EXPECT_FALSE(behavior.IsActive());
    EXPECT_FALSE(holder.router.IsActive());
    holder.router.Show(Count("shown"));
    EXPECT_TRUE(Content(behavior).IsActive());
    // The instant form takes no callback, so the counts stay at one each.
    holder.router.HideInstantly();
    EXPECT_FALSE(Content(behavior).IsActive());
    EXPECT_THAT(_calls, ElementsAre(Pair("hidden", 1), Pair("shown", 1)));
}

} // namespace
} // namespace fennick::presentation
