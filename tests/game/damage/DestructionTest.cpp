/*
 * Checks what happens to things that are broken, pushed or dented: demolished pieces, bodies near
 * an explosion, touched props, bodies falling into a trigger and a deformed mesh. The tests act on
 * a component directly, then advance the world and read velocities, collision state and handles.
 * Most of the timing checks come in pairs, one before a deadline and one after it, so the waits
 * within a test add up and must be changed together. Several actions are repeated on purpose, to
 * show that the second one has no effect.
 */
#include "../CityTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/damage/DeformationObject.h"
#include "game/damage/DestroyableProp.h"
#include "game/damage/ExplosiveBounceAffector.h"
#include "game/damage/ExplosiveSpawner.h"
#include "game/damage/PhysicsDemolition.h"

namespace fennick::game {
namespace {

using namespace testing;

class DestructionTest : public CityTest {
protected:
    /// A loose piece that floats where it is put until something pushes it.
    SceneObject& Piece(Vector3 position) {
        // With gravity off, a velocity measured later can only have come from a push.
        return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": [
            {{"type": "RigidBody", "gravity": false}}, {{"type": "BoxCollider"}},
            {{"type": "ExplosiveBounceAffector"}}]}})",
                                 position.x, position.y, position.z));
    }
};

TEST_F(DestructionTest, ABrokenPieceCollidesForTheConfiguredTimeThenSinksAndGoes) {
    SceneObject& house = Spawn(R"({"components": [
            {"type": "PhysicsDemolition", "_originalObject": "Whole", "_partsContent": "Parts",
             "_colliderForDeactivate": ["#BoxCollider"]},
            {"type": "BoxCollider", "size": [2, 2, 2]}],
        "children": [{"name": "Whole"}, {"name": "Parts", "active": false, "children": [
            {"name": "A", "position": [0, 10, 0], "components": [{"type": "BoxCollider"}]},
            {"name": "B", "position": [3, 10, 0], "components": [{"type": "BoxCollider"}]}]}]})");
    PhysicsDemolition& demolition = house.Require<PhysicsDemolition>();
    // The parts were written with colliders alone, so the bodies and bounce affectors found below
    // were added by this call. The bodies start kinematic, which holds them in place until the
    // break.
    demolition.Setup();
    ASSERT_THAT(demolition.Parts(), SizeIs(2));
    for (const Handle<RigidBody>& piece : demolition.Parts()) {
        EXPECT_TRUE(piece->IsKinematic());
        EXPECT_TRUE(piece->Owner().Find<ExplosiveBounceAffector>());
    }
    const std::vector<Handle<RigidBody>> pieces = demolition.Parts();
    Step();

    demolition.ActivatePhysics(false);
    // The repeated call must neither restart the timing nor schedule a second removal.
    demolition.ActivatePhysics(false);
    EXPECT_FALSE(house.FindChild("Whole")->IsActive());
    EXPECT_TRUE(house.FindChild("Parts")->IsActive());
    EXPECT_FALSE(house.Require<Collider>().IsEnabled());
    RunFor(2.75);
    for (const Handle<RigidBody>& piece : pieces) {
        EXPECT_FALSE(piece->IsKinematic());
        EXPECT_TRUE(piece->Collides());
    }
    // Now 2.75 + 2.3 = 5.05 seconds after the break: the pieces have stopped colliding but still
    // exist. After another 1.5, at 6.55, they must be gone.
    RunFor(2.3);
    for (const Handle<RigidBody>& piece : pieces) {
        ASSERT_TRUE(piece) << "not gone before its last 1.5 seconds";
        EXPECT_FALSE(piece->Collides());
    }
    RunFor(1.5);
    EXPECT_THAT(pieces, Each(Eq(Handle<RigidBody>()))) << "every piece goes once, however often it broke";
}

TEST_F(DestructionTest, AnExplosionThrowsThePiecesWithinItsRadiusOnceAway) {
    // The spawner sits at the origin, so the pieces are 2 and 5 units away, on either side of the
    // edge of the blast. The near one lies along x, so it should fly off in positive x without any
    // lift.
    SceneObject& near = Piece({2, 0, 0});
    SceneObject& far = Piece({0, 0, 5});
    ExplosiveSpawner& spawner =
        Spawn(R"({"components": [{"type": "ExplosiveSpawner"}, {"type": "BoxCollider"}]})").Require<ExplosiveSpawner>();
    spawner.SpawnExplosion();
    RunFor(0.05);
    // A copy of the velocity. With no gravity it should stay exactly the same, so a second blast
    // would show as a difference.
    const Vector3 thrown = near.Require<RigidBody>().Velocity();
    EXPECT_GT(thrown.x, 0);
    EXPECT_NEAR(thrown.y, 0, 1e-4);
    EXPECT_EQ(far.Require<RigidBody>().Velocity(), Vector3());
    EXPECT_TRUE(spawner.IsExplosiveSpawned());

    spawner.SpawnExplosion();
    RunFor(0.05);
    EXPECT_EQ(near.Require<RigidBody>().Velocity(), thrown);
}

TEST_F(DestructionTest, APropReactsOnlyToItsFirstTouchAndGoesAfterItsTimes) {
    // The JSON is full of braces, so a percent sign marks the position instead of a fmt field,
    // which would need them all doubled.
    constexpr std::string_view prop = R"({"position": [%, 0, 0], "components": [
        {"type": "RigidBody", "gravity": false}, {"type": "BoxCollider"},
        {"type": "PhysicsSwitcher", "rb": "#RigidBody", "col": "#BoxCollider", "isPhysicsEnabled": false,
         "isAutodisableOnStart": false},
        {"type": "DestroyableProp", "physicsSwitcher": "#PhysicsSwitcher"}]})";
    // The return type is spelled out because a deduced one would drop the reference.
    auto spawnProp = [&](int x) -> SceneObject& {
        std::string json(prop);
        json.replace(json.find('%'), 1, std::to_string(x));
        return Spawn(json);
    };
    // The props mirror each other around the monster at the origin, so one touch gives both the
    // same speed in opposite directions. If the second touch counted, the speeds would differ.
    SceneObject& once = spawnProp(10);
    SceneObject& twice = spawnProp(-10);
    Step();
    SceneObject& monster = Spawn(R"({"name": "Monster"})");
    once.Require<DestroyableProp>().Affect(monster.GetTransform());
    twice.Require<DestroyableProp>().Affect(monster.GetTransform());
    twice.Require<DestroyableProp>().Affect(monster.GetTransform());
    Step();
    const Handle<RigidBody> body = &twice.Require<RigidBody>();
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_GT(once.Require<RigidBody>().Velocity().x, 0);
    EXPECT_FLOAT_EQ(body->Velocity().x, -once.Require<RigidBody>().Velocity().x);

    // A little over 3 seconds after the touch the body no longer collides, and 1.05 seconds later
    // it is gone.
    RunFor(3.1);
    EXPECT_FALSE(body->Collides());
    RunFor(1.05);
    EXPECT_FALSE(body);
}

TEST_F(DestructionTest, TheTriggerRemovesBodiesThatFallIntoItAndLeavesScenery) {
    Spawn(R"({"components": [{"type": "BoxCollider", "size": [10, 1, 10], "trigger": true},
                             {"type": "DestroyAllTrigger"}]})");
    const Handle<SceneObject> falling =
        &Spawn(R"({"position": [0, 2, 0], "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}]})");
    // This object overlaps the trigger from the start, but it has no rigid body and is therefore
    // left alone.
    const Handle<SceneObject> scenery = &Spawn(R"({"position": [1, 0, 0], "components": [{"type": "BoxCollider"}]})");
    RunFor(1.5);
    EXPECT_FALSE(falling);
    EXPECT_TRUE(scenery);
}

TEST_F(DestructionTest, ADentMovesNearVerticesInwardsByNoMoreThanTheLimit) {
    SceneObject& wall = Spawn(R"({"components": [
        {"type": "MeshRenderer", "mesh": "Models/Primitives/Box"}, {"type": "DeformationObject", "maxDeform": 0.1}]})");
    Step();
    // This must be a copy: the dents change the mesh's vertices, and a reference would compare
    // them with themselves.
    const std::vector<Vector3> before = wall.Require<MeshRenderer>().GetMesh()->Vertices();
    wall.Require<DeformationObject>().AddDepresion({0.5f, 0.5f, 0.5f}, 0.5f, 1);
    // The same dent again would push the vertices deeper if the limit applied to a single call and
    // not to the total.
    wall.Require<DeformationObject>().AddDepresion({0.5f, 0.5f, 0.5f}, 0.5f, 1);
    const std::vector<Vector3>& after = wall.Require<MeshRenderer>().GetMesh()->Vertices();
    ASSERT_EQ(after.size(), before.size());
    int dented = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const float moved = glm::distance(after[i], before[i]);
        // The limit of 0.1 holds for each axis, so a vertex moved on all three travels up to 0.1 *
        // sqrt(3), about 0.173. The small addition absorbs rounding.
        EXPECT_LE(moved, 0.1f * std::sqrt(3.0f) + 1e-5f);
        if (moved > 0) {
            ++dented;
            EXPECT_LT(after[i].x, before[i].x);
        }
    }
    EXPECT_GT(dented, 0);
    // Some vertices must stay where they were, since a dent is local.
    EXPECT_LT(dented, static_cast<int>(after.size()));
}

} // namespace
} // namespace fennick::game
