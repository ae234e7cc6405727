/*
 * Puts shipped monsters in contact with buildings, loose parts, a car and a soldier, and checks
 * which of them the monster's body affects. SpawnBreakable() builds a minimal object whose model
 * gives way to a loose piece, and IsBroken() reads that change back. Everything is spawned in
 * place before the physics runs for a fraction of a second, so overlap alone sets off the effects.
 * Tag and kind of building decide the outcome.
 */
#include "game/monster/MonsterCollisions.h"

#include "MonsterTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/city/Building.h"
#include "game/damage/DestroyableProp.h"
#include "game/damage/Health.h"

namespace fennick::game {
namespace {

class MonsterCollisionsTest : public MonsterTest {
protected:
    /// A building of that type and tag beside the monster, whose one piece falls when it breaks.
    SceneObject& SpawnBreakable(std::string_view type, std::string_view tag, float x) {
        // An empty type leaves out the building component, so only the demolition is there to
        // react. The piece starts kinematic and without gravity under an inactive parent, and so
        // stays put until the object breaks.
        return Spawn(fmt::format(R"({{"tag": "{}", "position": [{}, 0, 0], "components": [
                {{"type": "RigidBody", "kinematic": true}}, {{"type": "BoxCollider", "size": [2, 4, 2]}},
                {{"type": "Health"}},
                {{"type": "PhysicsDemolition", "_originalObject": "Model", "_partsContent": "Parts",
                 "_partsOfObjects": ["Parts/Piece#RigidBody"]}}
                {}],
            "children": [{{"name": "Model"}}, {{"name": "Parts", "active": false, "children": [
                {{"name": "Piece", "components": [{{"type": "RigidBody", "kinematic": true, "gravity": false}},
                                                 {{"type": "BoxCollider"}}]}}]}}]}})",
                                 tag, x,
                                 type.empty() ? ""
                                              : fmt::format(R"(, {{"type": "{}", "health": "#Health",
                                                 "_destroyable": ["#PhysicsDemolition"], "IsKeyBuilding": {}}})",
                                                            type, type == "KeyBuilding")));
    }

    // Breaking takes three changes together: the model hidden, the parts shown and the piece
    // released to physics. The object must come from SpawnBreakable(), as the children are used
    // without a check.
    static bool IsBroken(const SceneObject& object) {
        return !object.FindChild("Model")->IsActive() && object.FindChild("Parts")->IsActive() &&
               !object.FindChild("Parts")->FindChild("Piece")->Require<RigidBody>().IsKinematic();
    }
};

TEST_F(MonsterCollisionsTest, AShippedMonsterWalkingIntoAShippedHouseBreaksIt) {
    SpawnGround();
    SceneObject& house = Instantiate(Assets::Get().Load<Template>("Templates/City/House1"));
    // The house is moved before the monster is spawned, so that it already stands in place when
    // the physics first runs.
    house.GetTransform().SetPosition({2, 0, 0});
    Spawn(R"({"template": "Templates/Monsters/Tuvvy"})");
    RunFor(0.2);
    EXPECT_TRUE(house.Require<Building>().IsDestroyed());
}

TEST_F(MonsterCollisionsTest, TheBodyBreaksWhatItTouchesByItsTag) {
    SpawnGround();
    // The boxes are 2 wide, so this one spans x from 1 to 3 and the key building, its mirror
    // image, from -3 to -1. Both are within reach, yet only the house may break.
    SceneObject& house = SpawnBreakable("House", "Building", 2);
    SceneObject& key = SpawnBreakable("KeyBuilding", "Building", -2);
    SceneObject& part = SpawnBreakable("", "DestroyablePart", 0.5f);
    // It is the same type as the first house and stands closer to the middle, so its tag is what
    // spares it.
    SceneObject& untagged = SpawnBreakable("House", "Untagged", -0.5f);
    // The car starts with its physics switched off; the touch alone has to mark it as affected.
    SceneObject& car = Spawn(R"({"tag": "DestroyableProp", "position": [0, 3, 1.5], "components": [
        {"type": "RigidBody", "kinematic": true, "gravity": false}, {"type": "BoxCollider"},
        {"type": "PhysicsSwitcher", "rb": "#RigidBody", "col": "#BoxCollider", "isPhysicsEnabled": false,
         "isAutodisableOnStart": false},
        {"type": "DestroyableProp", "physicsSwitcher": "#PhysicsSwitcher"}]})");
    Spawn(R"({"template": "Templates/Monsters/Cthulhu"})");
    RunFor(0.2);

    EXPECT_TRUE(IsBroken(house));
    EXPECT_TRUE(house.Require<Building>().IsDestroyed());
    EXPECT_FALSE(IsBroken(key)) << "key buildings fall only to the swings";
    EXPECT_FALSE(key.Require<Building>().IsDestroyed());
    EXPECT_TRUE(IsBroken(part));
    EXPECT_FALSE(IsBroken(untagged));
    EXPECT_TRUE(car.Require<DestroyableProp>().IsAffected());
}

TEST_F(MonsterCollisionsTest, ASoldierInsideBothTheTriggerAndTheSolidBodyIsTrampledOnce) {
    SpawnGround();
    SceneObject& soldier = Spawn(R"({"tag": "Unit", "layer": "Unit", "position": [0.5, 0, 0], "components": [
        {"type": "RigidBody", "kinematic": true}, {"type": "CapsuleCollider", "trigger": true, "radius": 0.35,
         "height": 1.8, "center": [0, 0.9, 0]},
        {"type": "Health", "maxHealth": 3, "currentHealth": 3}, {"type": "UnitAI", "health": "#Health"}]})");
    Spawn(R"({"template": "Templates/Monsters/Tuvvy"})");
    RunFor(0.5);
    // One hit takes 3 down to 2. Counting the trigger and the solid body separately would leave 1,
    // and half a second gives repeated hits time to show.
    EXPECT_EQ(soldier.Require<Health>().GetCurrentValue(), 2);
}

} // namespace
} // namespace fennick::game
