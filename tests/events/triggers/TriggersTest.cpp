/*
 * Checks that triggers fire their action at the right moments: on start and update, on input, on
 * collider contact and as a group. The usual set-up puts a `Counter` and a trigger on one object,
 * with the trigger's `Action` pointing at the counter, so `fires` is the measure. Physics tests
 * move kinematic bodies in and out of zones and run frames of one physics step each. Where a
 * trigger may have fired during set-up, the tests take a baseline and compare differences.
 */
#include "events/triggers/Triggers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Transform.h"
#include "events/EventsTypes.h"
#include "support/EngineTest.h"

namespace fennick::events {
namespace {

using namespace testing;

/// Counts its fires.
class Counter final : public ActionBase {
public:
    static void Describe(TypeBuilder<Counter>& type) { type.Base<ActionBase>(); }

    void Fire() override { ++fires; }

    int fires = 0;
};

class TriggersTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        RegisterTypes(types);
        types.Add<Counter>();
    }

    /// An object with a counter and a trigger that fires it; `components` go beside them.
    std::pair<Counter&, SceneObject&> Trigger(std::string_view trigger, std::string_view components = "",
                                              const Vector3& at = {}) {
        // `trigger` is a type name, optionally followed by a comma and further JSON members.
        // `ButtonTrigger, "_mode": "Down"` is cut at the first comma: the front becomes the type,
        // and the rest, comma included, goes after `Action`. The check for `npos` is needed
        // because `substr` throws when asked to start there.
        SceneObject& object = Spawn(fmt::format(
            R"({{"name": "Trigger", "position": [{}, {}, {}],
                "components": [{{"type": "Counter"}}, {}{}{}]}})",
            at.x, at.y, at.z, components, components.empty() ? "" : ", ",
            fmt::format(R"({{"type": "{}", "Action": "#Counter"{}}})", trigger.substr(0, trigger.find(',')),
                        trigger.find(',') == std::string_view::npos ? "" : trigger.substr(trigger.find(',')))));
        return {object.Require<Counter>(), object};
    }

    /// A kinematic body with a box collider, far away until moved.
    SceneObject& Mover(std::string_view name, std::string_view tag = "Untagged") {
        // The start at x = 50 is well outside the zones, which lie at 0, 10 and 20. Being
        // kinematic, the body stays where it is put and does not fall.
        return Spawn(fmt::format(R"({{"name": "{}", "tag": "{}", "position": [50, 0, 0], "components": [
            {{"type": "RigidBody", "kinematic": true}}, {{"type": "BoxCollider"}}]}})",
                                 name, tag));
    }

    /// Steps of one physics step each.
    void Steps(int count) { Step(count, 0.02); }
};

TEST_F(TriggersTest, StartFiresOnceAndUpdateEveryFrameAndNoActionIsNoFire) {
    auto [start, startObject] = Trigger("StartTrigger");
    auto [update, updateObject] = Trigger("UpdateTrigger");
    // Fires from set-up are kept out by this baseline, so the four frames below have to add
    // exactly four.
    const int before = update.fires;
    Step(4);
    EXPECT_EQ(start.fires, 1);
    EXPECT_EQ(update.fires, before + 4);

    // Without an `Action` both triggers run and do nothing. Calling `FireAction` by hand is just
    // as quiet and logs no error.
    SceneObject& bare = Spawn(R"({"components": [{"type": "UpdateTrigger"}, {"type": "StartTrigger"}]})");
    Step(2);
    bare.Require<StartTrigger>().FireAction();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TriggersTest, AButtonFiresByItsModeAndAKeyListenerOnThePress) {
    // Without a `_mode` the trigger fires on release: it stays at 0 while the keys are held and
    // reaches 1 after they are let go.
    auto [up, upObject] = Trigger("ButtonTrigger");
    auto [down, downObject] = Trigger(R"(ButtonTrigger, "_mode": "Down")");
    auto [hold, holdObject] = Trigger(R"(ButtonTrigger, "_mode": "Hold", "_buttonName": "Jump")");
    int pressed = 0;
    SceneObject& listener = Spawn(R"({"components": [{"type": "KeyListener", "_key": "LeftControl"}]})");
    listener.Require<KeyListener>().OnPressed().Add([&] { ++pressed; });

    Play({KeyEvent{Key::LeftControl, true}, KeyEvent{Key::Space, true}});
    // Read after the press has been played, as that may already have fired the hold trigger. Three
    // more frames must then add three, while the down trigger and the key listener stay at one.
    const int heldAtPress = hold.fires;
    Step(3);
    EXPECT_EQ(hold.fires, heldAtPress + 3);
    EXPECT_EQ(up.fires, 0);
    EXPECT_EQ(down.fires, 1);
    EXPECT_EQ(pressed, 1);

    Play({KeyEvent{Key::LeftControl, false}, KeyEvent{Key::Space, false}});
    // Once the key is up the hold count must not move, so the value after the release is the one
    // to compare with.
    const int heldAtRelease = hold.fires;
    Step(3);
    EXPECT_EQ(hold.fires, heldAtRelease);
    EXPECT_EQ(up.fires, 1);
    EXPECT_EQ(down.fires, 1);
    EXPECT_EQ(pressed, 1);
}

TEST_F(TriggersTest, AColliderVolumeFiresOnEnterStayAndExitForWhatItsConditionsLet) {
    const std::string_view tagged = R"("_conditions": [{"type": "ColliderTagCondition", "_targetTag": "Player"}])";
    auto [enter, enterZone] =
        Trigger(fmt::format("ColliderTriggerEnterTrigger, {}", tagged), R"({"type": "SphereCollider", "radius": 1})");
    EXPECT_TRUE(enterZone.Require<Collider>().IsTrigger()) << "the enter variant makes its collider a volume at once";
    auto [exit, exitZone] =
        Trigger("ColliderTriggerExitTrigger", R"({"type": "SphereCollider", "radius": 1})", {10, 0, 0});
    // This collider is a trigger volume from its data, so the stay trigger does not have to
    // convert it.
    auto [stay, stayZone] = Trigger("ColliderTriggerStayTrigger",
                                    R"({"type": "SphereCollider", "radius": 1, "trigger": true})", {20, 0, 0});
    exitZone.Require<ColliderTriggerExitTrigger>().Enable();
    EXPECT_TRUE(exitZone.Require<Collider>().IsTrigger()) << "the others make it one on first use";

    SceneObject& player = Mover("Player", "Player");
    SceneObject& stranger = Mover("Stranger");
    // At each zone the stranger comes first and the player joins it, then both leave. The two
    // steps at the far spot let the exits register before the next zone is visited.
    for (const Vector3& at : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(20, 0, 0)}) {
        stranger.GetTransform().SetPosition(at);
        Steps(3);
        player.GetTransform().SetPosition(at);
        Steps(3);
        stranger.GetTransform().SetPosition({50, 0, 0});
        player.GetTransform().SetPosition({50, 0, 0});
        Steps(2);
    }
    // The tag condition lets only the player through, so 1. The exit zone has no condition and
    // counts both bodies, so 2. Three steps with one body and three with two give at most 9 stays;
    // the bound of 6 leaves room for steps in which a contact only begins.
    EXPECT_EQ(enter.fires, 1);
    EXPECT_EQ(exit.fires, 2);
    EXPECT_GE(stay.fires, 6);

    // Switched off, the volume hears nothing.
    exitZone.Require<ColliderTriggerExitTrigger>().Disable();
    // Disabling the trigger switches off its collider as well, so the visit below goes unnoticed
    // and the count stays at 2.
    EXPECT_FALSE(exitZone.Require<Collider>().IsEnabled());
    player.GetTransform().SetPosition({10, 0, 0});
    Steps(2);
    player.GetTransform().SetPosition({50, 0, 0});
    Steps(2);
    EXPECT_EQ(exit.fires, 2);
}

TEST_F(TriggersTest, ADisabledCollisionTriggerHearsNothingUntilEnabled) {
    // The box is 1 high and centred at -0.5, which puts the ground's surface at y = 0.
    Spawn(
        R"({"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})");
    auto [stay, ball] =
        Trigger("CollisionStayTrigger", R"({"type": "RigidBody"}, {"type": "SphereCollider"})", {0, 0.5f, 0});
    auto [enter, box] =
        Trigger("CollisionEnterTrigger", R"({"type": "RigidBody"}, {"type": "BoxCollider"})", {3, 0.8f, 0});
    // 0.4 seconds are 20 physics steps of 0.02, so more than 10 stays means the ball was in touch
    // for over half of them. The box's enter trigger fires once, however long it then rests.
    RunFor(0.4);
    EXPECT_EQ(enter.fires, 1);
    EXPECT_GT(stay.fires, 10);

    // Rolling, so that the ball stays awake and in touch.
    auto& trigger = ball.Require<CollisionStayTrigger>();
    trigger.Disable();
    ball.Require<RigidBody>().SetVelocity({1, 0, 0});
    // Read after `Disable`, so a single further fire would show. The ball keeps touching the
    // ground all the while.
    const int whileOff = stay.fires;
    RunFor(0.2);
    EXPECT_EQ(stay.fires, whileOff);
    trigger.Enable();
    ball.Require<RigidBody>().SetVelocity({-1, 0, 0});
    RunFor(0.2);
    // 0.2 seconds are 10 steps, of which more than 5 have to count once the trigger is enabled
    // again.
    EXPECT_GT(stay.fires, whileOff + 5);

    auto [exit, lifted] =
        Trigger("CollisionExitTrigger", R"({"type": "RigidBody"}, {"type": "BoxCollider"})", {-3, 0.5f, 0});
    RunFor(0.5);
    EXPECT_EQ(exit.fires, 0);
    // Jumping to y = 5 breaks the contact at once. At ordinary gravity a body falls only about 0.2
    // in the 0.2 seconds that follow, so it cannot land and leave the ground a second time.
    lifted.GetTransform().SetPosition({-3, 5, 0});
    RunFor(0.2);
    EXPECT_EQ(exit.fires, 1);
}

TEST_F(TriggersTest, ABoxFiresEachStepForEveryColliderInsideItsOwnIncluded) {
    auto [box, boxObject] =
        Trigger(R"(BoxTrigger, "_size": [2, 2, 2])", R"({"type": "SphereCollider", "radius": 0.2})");
    SceneObject& inside = Mover("Inside");
    inside.GetTransform().SetPosition({0.5f, 0, 0});
    Mover("Outside").GetTransform().SetPosition({3, 0, 0});
    // A frame of no duration runs before the baseline is read, so that fires during set-up stay
    // out of the difference.
    Step(1, 0.0);
    const int before = box.fires;
    Steps(3);
    // The box reaches 1 from the origin on each side. Its own sphere at 0 and the mover at 0.5 are
    // inside, the one at 3 is not: 2 colliders over 3 steps make 6.
    EXPECT_EQ(box.fires - before, 6);
}

TEST_F(TriggersTest, NotFirstTimeRefusesTheFirstContactThatPasses) {
    auto [enter, zone] = Trigger(
        R"(ColliderTriggerEnterTrigger, "_conditions": [{"type": "NotFirstTimeCondition",
            "_condition": {"type": "ColliderTagCondition", "_targetTag": "Player"}}])",
        R"({"type": "SphereCollider", "radius": 1})");
    SceneObject& player = Mover("Player", "Player");
    SceneObject& stranger = Mover("Stranger");
    // Goes in and out again with two steps for each, so that every visit is a new contact and not
    // the continuation of the last.
    const auto visit = [&](SceneObject& mover) {
        mover.GetTransform().SetPosition({});
        Steps(2);
        mover.GetTransform().SetPosition({50, 0, 0});
        Steps(2);
    };
    // The stranger fails the inner tag condition and so does not use up the one refusal. The
    // player's first visit passes the tag check and is the one refused, which leaves the count at
    // 0.
    visit(stranger);
    visit(player);
    EXPECT_EQ(enter.fires, 0);
    visit(stranger);
    visit(player);
    visit(player);
    // The stranger still fails the tag check, and the player's two further visits both fire.
    EXPECT_EQ(enter.fires, 2);

    // A copy starts afresh.
    auto [copied, copy] = Trigger(R"(ColliderTriggerEnterTrigger, "_conditions": [{"type": "NotFirstTimeCondition"}])",
                                  R"({"type": "SphereCollider", "radius": 1})", {10, 0, 0});
    // This zone's condition has no inner condition: the contact is refused and an error is logged,
    // not let through.
    player.GetTransform().SetPosition({10, 0, 0});
    Steps(2);
    EXPECT_EQ(copied.fires, 0);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("NotFirstTimeCondition has no inner condition")));
}

TEST_F(TriggersTest, AGroupFiresItsTriggersInOrderAndResetFindsThem) {
    SceneObject& group = Spawn(R"({"name": "Group", "components": [{"type": "Counter"}, {"type": "TriggerGroup"},
        {"type": "StartTrigger", "Action": "#Counter"}],
        "children": [{"name": "On", "components": [{"type": "Counter"}, {"type": "UpdateTrigger", "Action": "#Counter"}]},
                     {"name": "Off", "active": false, "components": [{"type": "Counter"}, {"type": "UpdateTrigger"}]}]})");
    auto& triggers = group.Require<TriggerGroup>();
    // The JSON lists no triggers for the group, so `Reset` has to collect them from the object and
    // its children before `FireAll` has anything to fire.
    triggers.Reset();
    // The update trigger also fires by itself on each frame. No frame runs between these baselines
    // and the checks, so each extra fire comes from `FireAll`.
    const int before = group.FindChild("On")->Require<Counter>().fires;
    const int startBefore = group.Require<Counter>().fires;
    triggers.FireAll();
    EXPECT_EQ(group.Require<Counter>().fires, startBefore + 1);
    EXPECT_EQ(group.FindChild("On")->Require<Counter>().fires, before + 1);
    EXPECT_EQ(group.FindChild("Off")->Require<Counter>().fires, 0);

    // A null entry in the list makes `FireAll` throw; it is not skipped.
    SceneObject& broken =
        Spawn(R"({"components": [{"type": "Counter"}, {"type": "TriggerGroup", "_triggers": [null]}]})");
    EXPECT_THROW(broken.Require<TriggerGroup>().FireAll(), NullReferenceError);
}

TEST_F(TriggersTest, AFreeSphereIgnoresTriggerVolumesAndOtherLayers) {
    Spawn(R"({"position": [0, 0, 0], "components": [{"type": "SphereCollider", "radius": 1, "trigger": true}]})");
    Spawn(R"({"position": [5, 0, 0], "components": [{"type": "BoxCollider"}]})");
    Step();
    // The point lies inside the trigger volume at the origin, yet counts as free because such
    // volumes are ignored.
    EXPECT_TRUE(FreeSphereCondition(1, LayerMask::Everything()).IsMet({0.5f, 0, 0}));
    // A sphere of radius 1 at x = 4 reaches x = 5, the centre of the solid box, so the place is
    // taken.
    EXPECT_FALSE(FreeSphereCondition(1, LayerMask::Everything()).IsMet({4, 0, 0}));
    // The same place with an empty mask is free, since no layer is looked at and the box is not
    // seen.
    EXPECT_TRUE(FreeSphereCondition(1, LayerMask()).IsMet({4, 0, 0}));
    // This small sphere ends at x = 3.2, short of the box, so it is free even with all layers
    // included.
    EXPECT_TRUE(FreeSphereCondition(0.2f, LayerMask::Everything()).IsMet({3, 0, 0}));
}

} // namespace
} // namespace fennick::events
