#include "game/city/Building.h"

#include "../CityTest.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/damage/DestroyableProp.h"

namespace fennick::game {
namespace {

using namespace testing;

class BuildingTest : public CityTest {};

TEST_F(BuildingTest, ABuildingFallsApartOnceAndAKeyBuildingHidesItsObjects) {
    WriteAsset("Test/Civilians", R"({"name": "Civilians"})");
    SceneObject& street = Spawn(R"({"name": "Street", "children": [{"name": "Tower", "position": [4, 0, 0],
        "components": [
            {"type": "Health"}, {"type": "ExplosiveSpawner"},
            {"type": "KeyBuilding", "health": "#Health", "explosiveSpawner": "#ExplosiveSpawner",
             "burnFX": "Fire", "_destroyable": ["Model#PhysicsDemolition"], "_disableObjects": ["Marker"],
             "_civilianExplosionTemplate": "Test/Civilians", "IsKeyBuilding": true}],
        "children": [{"name": "Fire", "active": false}, {"name": "Marker"},
            {"name": "Model", "components": [{"type": "PhysicsDemolition", "_originalObject": "Whole",
                                               "_partsContent": "Parts"}],
             "children": [{"name": "Whole"}, {"name": "Parts", "active": false}]}]}]})");
    SceneObject& tower = *street.FindChild("Tower");
    Building& building = tower.Require<Building>();
    EXPECT_TRUE(building.IsKeyBuilding());
    EXPECT_EQ(&building.GetHealth(), &tower.Require<Health>());
    building.ShowBurnFX();
    EXPECT_TRUE(tower.FindChild("Fire")->IsActive());
    Step();

    building.DestroyBuilding();
    building.DestroyBuilding();
    EXPECT_TRUE(building.IsDestroyed());
    EXPECT_FALSE(tower.FindChild("Fire")->IsActive());
    EXPECT_FALSE(tower.FindChild("Marker")->IsActive());
    EXPECT_TRUE(tower.FindChild("Model")->FindChild("Parts")->IsActive());
    EXPECT_TRUE(tower.Require<ExplosiveSpawner>().IsExplosiveSpawned());
    std::vector<Handle<SceneObject>> civilians;
    World::Get().ForEach(Search::All, [&](SceneObject& object) {
        if (object.Name() == "Civilians") {
            civilians.emplace_back(&object);
        }
    });
    ASSERT_THAT(civilians, SizeIs(1));
    EXPECT_EQ(civilians[0]->GetTransform().Position(), Vector3(4, 1, 0));
    EXPECT_EQ(civilians[0]->Parent().Get(), &street) << "they go with the level";
}

TEST_F(BuildingTest, AShippedHouseCrumblesIntoPiecesThatFlyOffAndAreGoneSevenSecondsLater) {
    Spawn(
        R"({"layer": "Ground", "components": [{"type": "BoxCollider", "size": [40, 1, 40], "center": [0, -0.5, 0]}]})");
    SceneObject& house = Instantiate(Assets::Get().Load<Template>("Templates/City/House1"));
    Building& building = house.Require<Building>();
    ASSERT_THAT(building.DestroyableParts(), SizeIs(1));
    const std::vector<Handle<RigidBody>> pieces = building.DestroyableParts()[0]->Parts();
    ASSERT_THAT(pieces, SizeIs(5));
    Step();
    EXPECT_THAT(house.FindAllInChildren<RigidBody>(), IsEmpty()) << "no live body before the fall";

    building.DestroyBuilding();
    RunFor(0.5);
    float spread = 0;
    for (const Handle<RigidBody>& piece : pieces) {
        EXPECT_FALSE(piece->IsKinematic());
        spread = std::max(spread, glm::length(piece->Position() * Vector3(1, 0, 1)));
    }
    EXPECT_GT(spread, 3) << "the explosion throws them off";
    RunFor(6.6);
    EXPECT_THAT(pieces, Each(Eq(Handle<RigidBody>())));
}

TEST_F(BuildingTest, AShippedKioskBrokenByItsPiecesLetsThemAllFallAndGo) {
    SceneObject& kiosk = Instantiate(Assets::Get().Load<Template>("Templates/City/Kiosk"));
    EXPECT_EQ(kiosk.Tag(), "DestroyablePart");
    Step();
    PhysicsDemolition& demolition = kiosk.Require<PhysicsDemolition>();
    const std::vector<Handle<RigidBody>> pieces = demolition.Parts();
    ASSERT_THAT(pieces, SizeIs(8));
    demolition.ActivatePhysics(true);
    RunFor(1);
    EXPECT_LT(pieces[4]->Position().y, 1) << "the upper pieces fall";
    RunFor(5.6);
    EXPECT_THAT(pieces, Each(Eq(Handle<RigidBody>())));
}

TEST_F(BuildingTest, AShippedCarIsFlungOnceByTheMonstersTouch) {
    SceneObject& car = Instantiate(Assets::Get().Load<Template>("Templates/City/Car"));
    Step();
    EXPECT_TRUE(car.Require<RigidBody>().IsKinematic());
    SceneObject& monster = Spawn(R"({"position": [0, 0, -3]})");
    car.Require<DestroyableProp>().Affect(monster.GetTransform());
    RunFor(0.2);
    EXPECT_GT(car.Require<RigidBody>().Velocity().z, 1);
    const Handle<SceneObject> gone = &car;
    RunFor(4.2);
    EXPECT_FALSE(gone);
}

} // namespace
} // namespace fennick::game
