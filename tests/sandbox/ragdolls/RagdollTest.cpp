/*
 * Checks ragdolls as one switchable whole and as bones switched one by one. The first group builds
 * a jointed doll, toggles it with `SetRagdollActive()` and looks at masses, colliders, events and
 * how it falls. The second builds a skeleton of bones under a `RagdollHandler`, then activates
 * chosen bone types or loads parameter assets and reads the bodies and joints back. Bodies start
 * out kinematic in both, and a body counts as active while it isn't.
 */
#include "sandbox/ragdolls/Ragdoll.h"
#include "RagdollFixture.h"
#include "engine/data/Assets.h"
#include "engine/physics/LimbJoint.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/ragdolls/RagdollHandler.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class RagdollTest : public RagdollFixture {
protected:
    /// A hanging chain of four boxes: a pelvis, a spine jointed to it, a head jointed to the spine and a leg jointed
    /// to the pelvis; "Limp" is active exactly while the ragdoll is.
    SceneObject& Doll() {
        // The pelvis brings a mass of 3 and the other bodies name none, so equal masses afterwards
        // can only come from the ragdoll's own 20. Each joint connects to "..", the body of the
        // parent object, which is why the limbs are nested the way they are joined.
        return Spawn(R"({"name": "Doll", "position": [0, 3, 0], "components": [
            {"type": "Ragdoll", "_mass": 20, "_centerBody": "Pelvis#RigidBody",
             "_rbs": ["Pelvis#RigidBody", "Pelvis/Spine#RigidBody", "Pelvis/Spine/Head#RigidBody",
                      "Pelvis/Leg#RigidBody"],
             "_colliders": ["Pelvis#BoxCollider", "Pelvis/Spine#BoxCollider", "Pelvis/Spine/Head#BoxCollider",
                            "Pelvis/Leg#BoxCollider"],
             "_onEnableRagdoll": [{"target": "Limp", "operation": "SetActive", "argument": true}],
             "_onDisableRagdoll": [{"target": "Limp", "operation": "SetActive", "argument": false}]}],
            "children": [{"name": "Limp"},
            {"name": "Pelvis", "components": [{"type": "RigidBody", "mass": 3},
                {"type": "BoxCollider", "size": [0.6, 0.4, 0.4]}], "children": [
                {"name": "Spine", "position": [0, 0.6, 0], "components": [{"type": "RigidBody"},
                    {"type": "BoxCollider", "size": [0.5, 0.7, 0.3]},
                    {"type": "LimbJoint", "connectedBody": "..", "anchor": [0, -0.35, 0], "twistAxis": [0, 1, 0],
                     "swingAxis": [1, 0, 0]}], "children": [
                    {"name": "Head", "position": [0, 0.6, 0], "components": [{"type": "RigidBody"},
                        {"type": "BoxCollider", "size": [0.35, 0.35, 0.35]},
                        {"type": "LimbJoint", "connectedBody": "..", "anchor": [0, -0.25, 0],
                         "twistAxis": [0, 1, 0], "swingAxis": [1, 0, 0]}]}]},
                {"name": "Leg", "position": [0, -0.6, 0], "components": [{"type": "RigidBody"},
                    {"type": "BoxCollider", "size": [0.25, 0.8, 0.25]},
                    {"type": "LimbJoint", "connectedBody": "..", "anchor": [0, 0.45, 0], "twistAxis": [0, -1, 0],
                     "swingAxis": [1, 0, 0]}]}]}]})");
    }

    static std::vector<Handle<RigidBody>> Bodies(SceneObject& doll) { return doll.FindAllInChildren<RigidBody>(); }
};

TEST_F(RagdollTest, SharesItsMassAndSwitchesBodiesCollidersAndEventsTogether) {
    SceneObject& doll = Doll();
    Ragdoll& ragdoll = doll.Require<Ragdoll>();
    // Compares the whole doll with one state: the "Limp" object and the colliders follow the
    // ragdoll, while kinematic is its opposite. The mass is 20 shared by four bodies, 5 each, in
    // both states.
    const auto check = [&](bool isActive) {
        EXPECT_EQ(doll.FindChild("Limp")->IsActive(), isActive);
        for (const Handle<RigidBody>& body : Bodies(doll)) {
            EXPECT_EQ(body->IsKinematic(), !isActive) << body->Owner().Name();
            EXPECT_FLOAT_EQ(body->Mass(), 5) << body->Owner().Name();
            EXPECT_EQ(body->Owner().Require<Collider>().IsEnabled(), isActive) << body->Owner().Name();
        }
    };
    // Nothing has been switched yet and the JSON doesn't mark "Limp" as inactive, so the doll has
    // to put itself into the off state when it is spawned, its disable event included.
    check(false);
    EXPECT_EQ(ragdoll.CenterBody().Get(), doll.FindChild("Pelvis")->Find<RigidBody>().Get());

    ragdoll.SetRagdollActive(true);
    check(true);
    // Spoils the masses on purpose: the check after switching off passes only if that switch
    // shares the mass out again.
    for (const Handle<RigidBody>& body : Bodies(doll)) {
        body->SetMass(1);
    }
    ragdoll.SetRagdollActive(false);
    check(false);
}

TEST_F(RagdollTest, FallsLimpInOnePieceAndHoldsStillWhenSwitchedOff) {
    Floor();
    SceneObject& doll = Doll();
    Ragdoll& ragdoll = doll.Require<Ragdoll>();
    RunFor(1);
    const std::vector<Handle<RigidBody>> bodies = Bodies(doll);
    for (const Handle<RigidBody>& body : bodies) {
        // The leg hangs lowest, at 3 - 0.6 = 2.4, so a limit of 2 holds for all four bodies unless
        // they fall.
        EXPECT_GT(body->Position().y, 2) << "kinematic bodies hang where they are";
    }

    ragdoll.SetRagdollActive(true);
    // All four boxes are centred on one vertical line, so the sideways push is what tips the chain
    // over. It comes after switching on, when the bodies are no longer kinematic.
    ragdoll.CenterBody()->SetVelocity({2, 0, 0});
    RunFor(4);
    for (const Handle<RigidBody>& body : bodies) {
        // Lying down is what is asked for, not just landing: a doll standing on its leg would have
        // the pelvis at about 0.4 + 0.6 = 1.0 and the spine and head higher still, all above 0.8.
        EXPECT_LT(body->Position().y, 0.8f) << body->Owner().Name() << " lies on the floor";
        EXPECT_GT(body->Position().y, 0) << body->Owner().Name() << " is not through it";
    }
    // Every joint still holds its two ends together: its anchor, and the same point as the parent first saw it.
    const struct {
        std::string_view limb;
        Vector3 anchor;
        // The anchor as seen from the parent in the starting pose, which is the limb's local
        // position plus its anchor: 0.6 - 0.35 = 0.25 for the spine, 0.6 - 0.25 = 0.35 for the
        // head and -0.6 + 0.45 = -0.15 for the leg. These must be changed together with the
        // positions in `Doll()`.
        Vector3 onParent;
    } joints[] = {{"Pelvis/Spine", {0, -0.35f, 0}, {0, 0.25f, 0}},
                  {"Pelvis/Spine/Head", {0, -0.25f, 0}, {0, 0.35f, 0}},
                  {"Pelvis/Leg", {0, 0.45f, 0}, {0, -0.15f, 0}}};
    for (const auto& [limb, anchor, onParent] : joints) {
        const SceneObject& object = Below(doll, limb);
        const Transform& parent = object.Parent()->GetTransform();
        // Both points are taken to world space, where they coincide for a perfect joint; the 0.05
        // leaves room for the small gap a physics solver may keep.
        EXPECT_THAT(object.GetTransform().ToWorld(anchor), IsNear(parent.ToWorld(onParent), 0.05f)) << limb;
    }

    ragdoll.SetRagdollActive(false);
    std::vector<Vector3> resting;
    for (const Handle<RigidBody>& body : bodies) {
        // The positions are taken after switching off, so any later movement would come from
        // bodies that should be held.
        resting.push_back(body->Position());
    }
    RunFor(1);
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        EXPECT_THAT(bodies[i]->Position(), IsNear(resting[i], 1e-3f)) << bodies[i]->Owner().Name();
    }
}

class RagdollHandlerTest : public RagdollFixture {
protected:
    /// Bones of a pelvis whose body keeps its height, a left knee and a left foot, one bone whose physics has no
    /// body, and a right foot with a body but no bone.
    RagdollHandler& Skeleton() {
        // Knee and foot carry a mass of 7 and a drag of 0.5 so that a test can see whether
        // parameters were written over them. The pelvis alone has a constraint of its own, which
        // activation and deactivation must keep.
        SceneObject& root = Spawn(R"({"name": "Skeleton", "components": [{"type": "RagdollHandler",
                "bones": ["Pelvis#Bone", "Pelvis/Knee#Bone", "Pelvis/Knee/Foot#Bone", "Empty#Bone"]}],
            "children": [{"name": "Empty", "components": [{"type": "Bone", "Physics": "Inner#BonePhysics"}],
                "children": [{"name": "Inner", "components": [{"type": "BonePhysics", "ragdollType": "Head"}]}]},
            {"name": "Pelvis", "components": [
                {"type": "RigidBody", "kinematic": true, "gravity": false, "freeze": ["PositionY"]},
                {"type": "BoxCollider"}, {"type": "BonePhysics", "ragdollType": "Pelvis"}, {"type": "Bone"}],
                "children": [
                {"name": "Knee", "position": [0, -1, 0], "components": [
                    {"type": "RigidBody", "kinematic": true, "gravity": false, "mass": 7, "drag": 0.5},
                    {"type": "BoxCollider"},
                    {"type": "LimbJoint", "connectedBody": "..", "anchor": [0, 0.5, 0]},
                    {"type": "BonePhysics", "ragdollType": "LeftKnee"}, {"type": "Bone"}],
                    "children": [
                    {"name": "Foot", "position": [0, -1, 0], "components": [
                        {"type": "RigidBody", "kinematic": true, "gravity": false, "mass": 7, "drag": 0.5},
                        {"type": "BoxCollider"}, {"type": "BonePhysics", "ragdollType": "LeftFoot"},
                        {"type": "Bone"}]}]}]}]})");
        for (const Handle<BonePhysics>& physics : root.FindAllInChildren<BonePhysics>()) {
            // "Inner" is passed over because its object has no body beside the `BonePhysics`.
            if (physics->Owner().Name() != "Inner") {
                physics->Reset();
            }
        }
        for (const Handle<Bone>& bone : root.FindAllInChildren<Bone>()) {
            // "Empty" already names its physics in the JSON, on a child object, and keeps that
            // link. The other bones have none until they are reset, which comes after their
            // `BonePhysics` were.
            if (!bone->Physics()) {
                bone->Reset();
            }
        }
        // The bodies' own constraints are taken on the first frame.
        Step();
        return root.Require<RagdollHandler>();
    }

    // The path starts below the handler's object, as in "Pelvis/Knee"; a wrong one throws from
    // `Below()` instead of giving an empty handle.
    static RigidBody& Body(RagdollHandler& handler, std::string_view path) {
        return Below(handler.Owner(), path).Require<RigidBody>();
    }
};

TEST_F(RagdollHandlerTest, SwitchesChosenBonesAndKeepsTheirOwnConstraints) {
    RagdollHandler& handler = Skeleton();
    RigidBody& pelvis = Body(handler, "Pelvis");
    RigidBody& knee = Body(handler, "Pelvis/Knee");
    RigidBody& foot = Body(handler, "Pelvis/Knee/Foot");
    // Looks at the links before any switching: the bone's physics knows its handler and has
    // recorded the body's own constraint.
    EXPECT_EQ(handler.Owner().FindChild("Pelvis")->Require<BonePhysics>().mainHandler.Get(), &handler);
    EXPECT_EQ(handler.Owner().FindChild("Pelvis")->Require<BonePhysics>().constraints, Freeze::PositionY);

    struct Expected {
        bool isKinematic;
        Freeze frozen;
    };
    // The expectations are given in the order pelvis, knee, foot, and `operation` goes into the
    // failure text, as the same check runs after each call.
    const auto check = [&](std::string_view operation, Expected ofPelvis, Expected ofKnee, Expected ofFoot) {
        // The first pair spells out its type because the element type of the list is deduced from
        // it; the braced ones are converted to it.
        for (const auto& [body, expected] :
             {std::pair<RigidBody*, Expected>(&pelvis, ofPelvis), {&knee, ofKnee}, {&foot, ofFoot}}) {
            EXPECT_EQ(body->IsKinematic(), expected.isKinematic) << operation << " " << body->Owner().Name();
            EXPECT_EQ(body->Frozen(), expected.frozen) << operation << " " << body->Owner().Name();
        }
    };

    // The calls run one after another on the same skeleton, so each check also shows that the
    // choice made before it was undone.
    handler.ActivateAll();
    check("ActivateAll", {false, Freeze::PositionY}, {false, Freeze::None}, {false, Freeze::None});
    // An empty choice activates nothing, and since what isn't chosen is switched off, every body
    // becomes kinematic again.
    handler.ActivateAny({});
    check("ActivateAny()", {true, Freeze::PositionY}, {true, Freeze::None}, {true, Freeze::None});
    // The Head bone has physics but no body. Choosing it must do no harm and have no effect on the
    // others.
    handler.ActivateAny({BoneType::LeftKnee, BoneType::Head});
    check("ActivateAny(knee)", {true, Freeze::PositionY}, {false, Freeze::None}, {true, Freeze::None});
    // Here the bones left out aren't made kinematic: they move freely, but with their rotation
    // frozen. The chosen pelvis has its own constraint and nothing more.
    handler.ActivateAnyRotate({BoneType::Pelvis});
    check("ActivateAnyRotate(pelvis)", {false, Freeze::PositionY}, {false, Freeze::Rotation},
          {false, Freeze::Rotation});
    // The rotation freeze from the call before has to go as well, so knee and foot are back at
    // None and the pelvis at PositionY.
    handler.DeactivateAll();
    check("DeactivateAll", {true, Freeze::PositionY}, {true, Freeze::None}, {true, Freeze::None});
}

TEST_F(RagdollHandlerTest, GivesEachBoneTheParametersOfItsTypeAndLeavesTheFeetAlone) {
    WriteAsset("Ragdolls/Rubber", R"({"type": "PhysicsMaterial", "bounciness": 0.8})");
    // An asset without any entries, so what it gives the bodies are the values
    // `RagdollBodyParameters` has by default.
    WriteAsset("Ragdolls/Default", R"({"type": "RagdollBodyParameters"})");
    // Two entries share the type LeftKnee, with masses 2 and 9, to settle which one is used. There
    // is none for the pelvis.
    WriteAsset("Ragdolls/Stiff", R"({"type": "RagdollBodyParameters", "data": [
        {"type": "LeftKnee", "mass": 2, "drag": 0.25, "angularDrag": 1, "useGravity": false,
         "physicsMaterial": "Ragdolls/Rubber", "lowTwist": {"limit": -5}, "highTwist": {"limit": 10},
         "swing1": {"limit": 15, "bounciness": 0.2, "contactDistance": 3}, "swing2": {"limit": 25}},
        {"type": "LeftKnee", "mass": 9}]})");
    RagdollHandler& handler = Skeleton();
    RigidBody& pelvis = Body(handler, "Pelvis");
    RigidBody& knee = Body(handler, "Pelvis/Knee");
    RigidBody& foot = Body(handler, "Pelvis/Knee/Foot");

    // Goes first so that the second asset meets known values: gravity is on and the limits are at
    // their defaults before "Stiff" changes them.
    handler.SetParameters(Assets::Get().Load<RagdollBodyParameters>("Ragdolls/Default"));
    for (RigidBody* body : {&pelvis, &knee}) {
        EXPECT_FLOAT_EQ(body->Mass(), 3.125f) << body->Owner().Name();
        EXPECT_FLOAT_EQ(body->Drag(), 0) << body->Owner().Name();
        EXPECT_FLOAT_EQ(body->AngularDrag(), 0.05f) << body->Owner().Name();
        EXPECT_TRUE(body->HasGravity()) << body->Owner().Name();
    }
    // The foot still has the mass, drag and gravity setting from `Skeleton()`, although the same
    // asset has just changed pelvis and knee.
    EXPECT_FLOAT_EQ(foot.Mass(), 7);
    EXPECT_FLOAT_EQ(foot.Drag(), 0.5f);
    EXPECT_FALSE(foot.HasGravity());
    EXPECT_EQ(knee.Owner().Require<LimbJoint>().Limits().swing1, JointLimit{});

    handler.SetParameters(Assets::Get().Load<RagdollBodyParameters>("Ragdolls/Stiff"));
    EXPECT_FLOAT_EQ(knee.Mass(), 2) << "the first entry of a type counts";
    EXPECT_FLOAT_EQ(knee.Drag(), 0.25f);
    EXPECT_FLOAT_EQ(knee.AngularDrag(), 1);
    EXPECT_FALSE(knee.HasGravity());
    // The material is compared by its asset path, which shows that the reference in the JSON was
    // resolved to the asset written above.
    EXPECT_EQ(knee.Owner().Require<Collider>().GetMaterial()->Path(), "Ragdolls/Rubber");
    const JointLimits& limits = knee.Owner().Require<LimbJoint>().Limits();
    EXPECT_EQ(limits.lowTwist, JointLimit{-5});
    EXPECT_EQ(limits.highTwist, JointLimit{10});
    // The values are the limit, the bounciness and the contact distance, in that order. The other
    // limits name just the first and leave the rest at their defaults.
    EXPECT_EQ(limits.swing1, (JointLimit{15, 0.2f, 3}));
    EXPECT_EQ(limits.swing2, JointLimit{25});
    // The 3.125 is left from the "Default" asset; applying "Stiff" doesn't reset bones it has no
    // entry for.
    EXPECT_FLOAT_EQ(pelvis.Mass(), 3.125f) << "a bone without an entry keeps what it has";
}

} // namespace
} // namespace fennick::sandbox
