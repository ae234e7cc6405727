/*
 * Puts a listening component on triggers and bodies and checks which contact hooks are called, in
 * which order and with which data. Feeler turns each enter and exit into a line in heard, counts
 * the stays, and then calls react, through which a test can act from inside a hook. Contacts are
 * found when physics steps, so a change to a scene is heard of only after the next step.
 */
#include "PhysicsFixture.h"

namespace fennick {
namespace {

using namespace testing;

constexpr std::string_view Zone = R"({"type": "SphereCollider", "radius": 1, "trigger": true})";

class Feeler final : public Component {
public:
    std::vector<std::string> heard;
    int stays = 0;
    std::vector<ContactPoint> firstTouch;
    // Does nothing by default, so Hear can call it without a check.
    std::function<void(Collider&)> react = [](Collider&) {};

private:
    void OnTriggerEnter(Collider& other) override { Hear("enter ", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Hear("exit ", other); }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { Hear("part ", collision.other); }

    void OnCollisionEnter(const Collision& collision) override {
        // Copied, so that the points can still be read after the hook has returned.
        firstTouch.assign(collision.contacts.begin(), collision.contacts.end());
        Hear("hit ", collision.other);
    }

    void Hear(const std::string& what, Collider& other) {
        // Written down before react runs, since react may destroy the listener's own object.
        heard.push_back(what + other.Owner().Name());
        react(other);
    }
};

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, AKinematicBodyEntersStaysInAndLeavesAnyTrigger) {
    for (const bool zoneHasBody : {false, true}) {
        Restart();
        auto& zone = (zoneHasBody ? Thing("Zone", {}, {Kinematic, Zone}) : Thing("Zone", {}, {Zone})).Add<Feeler>();
        // A disabled component still has to hear its contacts.
        zone.SetEnabled(false);
        SceneObject& walker =
            Spawn(R"({"position": [1.4, 0, 1.4], "components": [{"type": "RigidBody", "kinematic": true}],
            "children": [{"name": "Foot", "components": [{"type": "BoxCollider"}]}]})");
        auto& body = walker.Add<Feeler>();
        Step(2, 0.02);
        EXPECT_THAT(zone.heard, IsEmpty()) << "only the boxes around the two overlap";

        walker.GetTransform().SetPosition({1, 0, 0});
        Step(4, 0.02);
        walker.GetTransform().SetPosition({5, 0, 0});
        Step(2, 0.02);
        EXPECT_THAT(zone.heard, ElementsAre("enter Foot", "exit Foot"));
        // The collider sits on a child, but the body's object hears of its contacts as well. The
        // zone is told the child's name, Foot.
        EXPECT_THAT(body.heard, ElementsAre("enter Zone", "exit Zone"));
        // Four steps inside the zone are one enter and three stays.
        EXPECT_EQ(zone.stays, 3);
    }
}

TEST_F(ContactTest, ATriggerFollowsSwitchesLayersAndScale) {
    auto& zone = Thing("Zone", {}, {Kinematic, Zone}).Add<Feeler>();
    SceneObject& other = Thing("Other", {}, {Kinematic, Zone});
    const auto heardNext = [&] {
        Step(1, 0.02);
        // Taking the log empties it, so each check sees the news of a single step.
        return std::exchange(zone.heard, {});
    };
    EXPECT_THAT(heardNext(), ElementsAre("enter Other"));
    other.Require<Collider>().SetEnabled(false);
    // A collider that is switched off leaves without an exit, but switching it on again counts as
    // a new enter.
    EXPECT_THAT(heardNext(), IsEmpty());
    other.Require<Collider>().SetEnabled(true);
    EXPECT_THAT(heardNext(), ElementsAre("enter Other"));

    zone.Owner().SetLayer(LayerNamed("Wall"));
    other.SetLayer(LayerNamed("Ghost"));
    // Layers that stop meeting do end the contact with an exit.
    EXPECT_THAT(heardNext(), ElementsAre("exit Other"));

    Thing("Far", {4, 0, 0}, {Box});
    // A zone scaled to nothing must touch nothing. At scale 4 its radius of 4 reaches the box
    // whose near side is at 3.5.
    zone.GetTransform().SetLocalScale(Vector3(0));
    EXPECT_THAT(heardNext(), IsEmpty());
    zone.GetTransform().SetLocalScale(Vector3(4));
    EXPECT_THAT(heardNext(), ElementsAre("enter Far"));
}

TEST_F(ContactTest, ACollisionHasItsPointsAndEnds) {
    auto& ground = Ground().Add<Feeler>();
    auto& ball = Thing("Ball", {2, 0.6f, 3}, {Dynamic, Ball}).Add<Feeler>();
    RunFor(0.4);
    // Thrown upwards after resting on the ground, the ball ends its one contact within the 0.2
    // seconds that follow.
    ball.Owner().Require<RigidBody>().SetVelocity({0, 9, 0});
    RunFor(0.2);
    EXPECT_THAT(ball.heard, ElementsAre("hit Ground", "part Ground"));
    EXPECT_GT(ball.stays, 5);
    ASSERT_THAT(ball.firstTouch, SizeIs(1));
    EXPECT_THAT(ball.firstTouch[0].point, IsNear(Vector3(2, 0, 3), 0.05f));
    EXPECT_THAT(ball.firstTouch[0].normal, IsNear(Axis::Up));
    // Each side gets the normal that points towards itself: up for the ball and down for the
    // ground.
    EXPECT_THAT(ground.firstTouch.at(0).normal, IsNear(-Axis::Up));
}

TEST_F(ContactTest, KinematicBodiesCollideOnlyByMoving) {
    auto& wall = Thing("Wall", {}, {Kinematic, Box}).Add<Feeler>();
    // It overlaps the wall from the start, but neither of them moves, so only the ram is reported.
    Thing("Neighbour", {0.9f, 0, 0}, {Kinematic, Box});
    SceneObject& ram = Thing("Ram", {-5, 0, 0}, {Kinematic, Box});
    Step(2, 0.02);
    ram.GetTransform().SetPosition({-0.9f, 0, 0});
    Step(2, 0.02);
    EXPECT_THAT(wall.heard, ElementsAre("hit Ram"));
}

TEST_F(ContactTest, AHookMayDestroyDisableAndCreate) {
    Ground();
    auto& mine = Thing("Mine", {}, {Zone}).Add<Feeler>();
    std::vector<std::string> victims;
    // Does what a hook may do in the middle of a step: switch off the other object, add one inside
    // the zone and destroy its own. Starting another step from here is refused.
    mine.react = [&](Collider& other) {
        victims.push_back(other.Owner().Name());
        other.Owner().SetActive(false);
        Thing("Debris", {0, 0.5f, 0}, {Dynamic, Box});
        Destroy(mine.Owner());
        EXPECT_THROW(Physics::Get().Simulate(0.02f), InvalidOperationError);
    };
    Thing("First", {0.6f, 0.5f, 0}, {Dynamic, Ball});
    Thing("Second", {-0.6f, 0.5f, 0}, {Dynamic, Ball});
    Step(3, 0.1);
    // Both balls begin inside the zone, but the mine is destroyed while it hears of the first, so
    // it must not hear of the second or of the debris.
    EXPECT_THAT(victims, ElementsAre("First"));
}

} // namespace
} // namespace fennick
