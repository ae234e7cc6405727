/*
 * Drives the collapse of city objects, from a small hand-written tower to shipped houses, a kiosk
 * and a car, and checks what is left in the world afterwards. The tests spawn an object, step the
 * world, set off the destruction, then run simulated time and look at pieces, sounds and children.
 * Handles turn empty when their target is destroyed, so a test can still ask about things that may
 * be gone. Repeated calls check that a building bursts once.
 */
#include "game/city/Building.h"

#include "../CityTest.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/city/Trap.h"
#include "game/damage/DestroyableProp.h"
#include "presentation/sound/SoundConfig.h"
#include "presentation/sound/SoundFx.h"

#include <filesystem>

namespace fennick::game {
namespace {

using namespace testing;

class BuildingTest : public CityTest {};

TEST_F(BuildingTest, ABuildingFallsApartOnceAndAKeyBuildingHidesItsObjects) {
    WriteAsset("Test/Civilians", R"({"name": "Civilians"})");
    // A name with # points at a component, on the same object or on the named child, and a plain
    // name points at a child. Fire and Parts start inactive, so finding them active later shows
    // that the building switched them on.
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

    // The second call must add nothing: a repeat would leave two groups of civilians and fail the
    // count of one below.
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
    // The street is at the origin and the tower at x = 4, so the group appears one unit above the
    // tower's own position.
    EXPECT_EQ(civilians[0]->GetTransform().Position(), Vector3(4, 1, 0));
    EXPECT_EQ(civilians[0]->Parent().Get(), &street) << "they go with the level";
}

TEST_F(BuildingTest, AShippedHouseCrumblesIntoPiecesThatFlyOffAndAreGoneSevenSecondsLater) {
    // The box is one unit thick and centred at -0.5, so its top lies at y = 0. It reaches 20 units
    // to each side, which gives the flying pieces somewhere to land.
    Spawn(
        R"({"layer": "Ground", "components": [{"type": "BoxCollider", "size": [40, 1, 40], "center": [0, -0.5, 0]}]})");
    SceneObject& house = Instantiate(Assets::Get().Load<Template>("Templates/City/House1"));
    Building& building = house.Require<Building>();
    ASSERT_THAT(building.DestroyableParts(), SizeIs(1));
    // The handles are copied before the fall, so that they can still be compared once the bodies
    // are gone.
    const std::vector<Handle<RigidBody>> pieces = building.DestroyableParts()[0]->Parts();
    ASSERT_THAT(pieces, SizeIs(5));
    Step();
    EXPECT_THAT(house.FindAllInChildren<RigidBody>(), ElementsAre(house.Find<RigidBody>()))
        << "only the house's own, which lets the monster and the sniper find it, is live before the fall";
    EXPECT_TRUE(house.Require<RigidBody>().IsKinematic());

    building.DestroyBuilding();
    RunFor(0.5);
    float spread = 0;
    for (const Handle<RigidBody>& piece : pieces) {
        EXPECT_FALSE(piece->IsKinematic());
        // Zeroing y leaves the distance along the ground, so a piece that merely drops does not
        // count. The maximum is kept, so one piece thrown far is enough.
        spread = std::max(spread, glm::length(piece->Position() * Vector3(1, 0, 1)));
    }
    EXPECT_GT(spread, 3) << "the explosion throws them off";
    // That makes 0.5 + 6.6 = 7.1 seconds since the fall, just past the seven in the test's name.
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
    // The monster stands at negative z, so a push away from it shows as positive z velocity on the
    // car.
    SceneObject& monster = Spawn(R"({"position": [0, 0, -3]})");
    car.Require<DestroyableProp>().Affect(monster.GetTransform());
    RunFor(0.2);
    EXPECT_GT(car.Require<RigidBody>().Velocity().z, 1);
    // The plain reference would dangle after the car's removal, while the handle can still be
    // asked.
    const Handle<SceneObject> gone = &car;
    RunFor(4.2);
    EXPECT_FALSE(gone);
}

TEST_F(BuildingTest, EveryShippedBuildingSoundsItsCollapseOnceWhenItBurstsAndLeavesRubbleWhereItStood) {
    // A library of the one key, with the longest of the shipped clips, so that only the collapse sounds and it
    // sounds through the test's steps.
    Asset<SoundClip> longest;
    for (const auto& entry : Assets::Get().Load<presentation::SoundConfig>("Configs/SoundConfig").GetAllSound()) {
        for (const Asset<SoundClip>& clip : entry.Clips()) {
            if (clip && (!longest || clip->Length() > longest->Length())) {
                longest = clip;
            }
        }
    }
    ASSERT_TRUE(longest);
    // The sound must still be playing at the second count, some steps after the burst. A shorter
    // clip could end by then and lower the count, although the building behaved correctly.
    ASSERT_GT(longest->Length(), 0.15f);
    WriteAsset("Test/Sounds", fmt::format(R"({{"type": "SoundConfig", "_sounds": [
        {{"Key": "Collapse", "Clips": ["{}"]}}]}})",
                                          longest->Path()));
    Spawn(R"({"components": [{"type": "SoundSystem", "_template": "Templates/Sound/SoundFx",
                             "_library": {"asset": "Test/Sounds"}}]})");
    Spawn(
        R"({"layer": "Ground", "components": [{"type": "BoxCollider", "size": [40, 1, 40], "center": [0, -0.5, 0]}]})");
    auto sounding = [] {
        return std::ranges::count_if(World::Get().FindAll<presentation::SoundFx>(),
                                     [](const auto& fx) { return fx->GetAudioSource()->IsPlaying(); });
    };
    int buildings = 0;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "assets/Templates/City")) {
        const std::string path = "Templates/City/" + file.path().stem().string();
        const SceneObject& original = Assets::Get().Load<Template>(path).Root();
        // The template's root is inspected without spawning it, so props and traps are passed over
        // cheaply.
        if (!original.Find<Building>() || original.Find<Trap>()) {
            continue;
        }
        SCOPED_TRACE(path);
        SceneObject& house = Instantiate(Assets::Get().Load<Template>(path));
        Step(2);
        const auto before = sounding();
        house.Require<Building>().DestroyBuilding();
        Step();
        EXPECT_EQ(sounding(), before + 1);
        const Handle<SceneObject> rubble = house.FindChild("Model")->FindChild("Parts")->FindChild("Rubble");
        ASSERT_TRUE(rubble);
        EXPECT_TRUE(rubble->IsActiveInHierarchy());
        house.Require<Building>().DestroyBuilding();
        Step();
        EXPECT_EQ(sounding(), before + 1) << "it bursts once";
        Destroy(house);
        // Outlasts the clip, so this building's sound is over before the next one takes its
        // baseline count.
        RunFor(longest->Length() + 0.1f);
        ++buildings;
    }
    // Without this the test would also pass if the folder scan matched nothing.
    EXPECT_GT(buildings, 30);
}

} // namespace
} // namespace fennick::game
