#include "game/city/Building.h"

#include "../CityTest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace fennick::game {
namespace {

using namespace testing;

class BuildingTest : public CityTest {};

TEST_F(BuildingTest, ABuildingFallsApartOnceAndAKeyBuildingHidesItsObjects) {
    WriteAsset("Test/Civilians", R"({"name": "Civilians"})");
    SceneObject& tower = Spawn(R"({"name": "Tower", "position": [4, 0, 0], "components": [
            {"type": "Health"}, {"type": "ExplosiveSpawner"},
            {"type": "KeyBuilding", "health": "#Health", "explosiveSpawner": "#ExplosiveSpawner",
             "burnFX": "Fire", "_destroyable": ["Model#PhysicsDemolition"], "_disableObjects": ["Marker"],
             "_civilianExplosionTemplate": "Test/Civilians", "IsKeyBuilding": true}],
        "children": [{"name": "Fire", "active": false}, {"name": "Marker"},
            {"name": "Model", "components": [{"type": "PhysicsDemolition", "_originalObject": "Whole",
                                               "_partsContent": "Parts"}],
             "children": [{"name": "Whole"}, {"name": "Parts", "active": false}]}]})");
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
}

} // namespace
} // namespace fennick::game
