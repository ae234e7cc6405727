/*
 * Loads the shipped level, city and base templates and checks that their contents fit the code
 * that uses them. Each city is spawned whole. Its parts are looked up by child name and compared
 * with what the Level component lists, then paths and nearest points are queried for three kinds
 * of agent. Two smaller tests hold the city templates to the names of their files and the base to
 * its expected children. A renamed child, a reordered key building or a blocked street in the data
 * fails here.
 */
#include "../CityTest.h"
#include "engine/navmesh/AgentKind.h"
#include "engine/navmesh/NavSurface.h"
#include "engine/navmesh/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/city/Building.h"
#include "game/city/Trap.h"
#include "game/damage/DestroyableProp.h"
#include "game/defenders/UnitsSpawner.h"
#include "game/flow/Level.h"
#include "game/monster/MonsterSpawner.h"
#include "game/skills/MineSpawner.h"
#include "meta/economic/currencies/RecoveryCurrency.h"
#include "navigation/astar/AstarGridOfNodes.h"
#include "navigation/astar/AstarPathFinder.h"

#include <filesystem>

namespace fennick::game {
namespace {

using namespace testing;

class LevelFilesTest : public CityTest, public WithParamInterface<std::string> {
protected:
    // The parameter is the bare asset name, such as Level3, and each call spawns another copy into
    // the test's world.
    SceneObject& SpawnLevel() { return Instantiate(Assets::Get().Load<Template>("Levels/" + GetParam())); }

    // The result points at the object held by Assets, so it is the same kind that other loads of
    // that name refer to.
    static Asset<AgentKind> Kind(std::string_view name) {
        return &Assets::Get().Load<AgentKind>(fmt::format("Game/Agents/{}", name));
    }
};

TEST_P(LevelFilesTest, ACityHasItsPartsKeyBuildingsInOrderAndStreetsThatTheKindsOfAgentUseAsTheyShould) {
    SceneObject& level = SpawnLevel();
    EXPECT_EQ(level.Name(), "Level");
    for (const char* child :
         {"Grid", "HelicopterSpawn", "MonsterSpawner", "UnitsSpawner", "Camera", "MineSpawner", "Energy", "City"}) {
        EXPECT_TRUE(level.FindChild(child)) << child;
    }
    SceneObject& grid = *level.FindChild("Grid");
    EXPECT_TRUE(grid.Find<navigation::AstarGridOfNodes>());
    EXPECT_TRUE(grid.Find<navigation::AstarPathFinder>());

    SceneObject& city = *level.FindChild("City");
    const auto keys = city.FindChild("KeyBuildings")->FindAllInChildren<Building>();
    // This stops the test when there are no key buildings, since keys.front() is used just below.
    ASSERT_THAT(keys.size(), AllOf(Ge(3u), Le(5u)));
    const Vector3 spawn = level.FindChild("MonsterSpawner")->GetTransform().Position();
    const float firstDistance = glm::distance(keys.front()->GetTransform().Position(), spawn);
    // Every city's landmarks take as many blows as the suburb's hall: the monsters' health is fitted to that.
    const int toughness = Instantiate(Assets::Get().Load<Template>("Templates/City/KeyHall"))
                              .Require<Building>()
                              .GetHealth()
                              .GetMaxValue();
    for (const Handle<Building>& key : keys) {
        EXPECT_TRUE(key->IsKeyBuilding());
        EXPECT_EQ(key->GetHealth().GetMaxValue(), toughness) << key->Owner().Name();
        EXPECT_TRUE(key->GetExplosiveSpawner());
        EXPECT_FALSE(key->GetHealth().GetIsDead());
        // Only the first has to be the nearest; the later ones may come in any order of distance.
        EXPECT_GE(glm::distance(key->GetTransform().Position(), spawn), firstDistance)
            << "the monster starts with the key building nearest to it";
    }
    const auto buildings = city.FindAllInChildren<Building>();
    // The search covers the whole city, key buildings included, so this asks for at least four
    // others.
    EXPECT_GT(buildings.size(), keys.size() + 3);
    const Level& root = level.Require<Level>();
    // Vector equality compares order as well as content, so the same buildings listed in another
    // order fail.
    EXPECT_EQ(root.KeyBuildings(), keys) << "the level lists its key buildings in the order of attack";
    EXPECT_EQ(root.Buildings(), buildings);
    EXPECT_TRUE(root.GridOfNodes());
    EXPECT_TRUE(root.PathFinder());
    EXPECT_TRUE(root.CameraFollowSetter());
    EXPECT_EQ(root.MonsterSpawner().Get(), level.FindChild("MonsterSpawner")->Find<MonsterSpawner>().Get());
    EXPECT_EQ(root.UnitsSpawner().Get(), level.FindChild("UnitsSpawner")->Find<UnitsSpawner>().Get());
    // Two empty pointers would also pass the comparisons above, so the spawners are checked for
    // being there at all.
    EXPECT_TRUE(root.MonsterSpawner());
    EXPECT_TRUE(root.UnitsSpawner());
    EXPECT_TRUE(level.FindChild("MineSpawner")->Find<MineSpawner>());
    EXPECT_TRUE(level.FindChild("Energy")->Find<meta::RecoveryCurrency>());
    EXPECT_GE(city.FindChild("Traps")->ChildCount(), 1);
    EXPECT_THAT(city.FindChild("Buildings")->FindAllInChildren<House>(), Not(IsEmpty()));
    EXPECT_THAT(city.FindChild("Buildings")->FindAllInChildren<BigBuilding>(), Not(IsEmpty()));
    EXPECT_THAT(city.FindChild("Cars")->FindAllInChildren<DestroyableProp>(), SizeIs(Ge(4u)));
    for (const Handle<Building>& building : buildings) {
        // Traps are buildings too, but have no part that breaks off. Everything else must have
        // exactly one.
        const bool isTrap = static_cast<bool>(building->Owner().Find<Trap>());
        EXPECT_EQ(building->DestroyableParts().size(), isTrap ? 0u : 1u) << building->Owner().Name();
        EXPECT_TRUE(building->GetExplosiveSpawner()) << building->Owner().Name();
    }

    const auto surfaces = city.FindAll<NavSurface>();
    ASSERT_THAT(surfaces, SizeIs(3));
    Step();
    for (const Handle<Building>& key : keys) {
        const Vector3 middle = key->GetTransform().Position();
        NavPath path;
        ASSERT_TRUE(Navigation::Get().FindPath(spawn, middle, path, Kind("Monster")));
        // Multiplying by (1, 0, 1) drops the height of the path's end. The building's own height
        // stays in, so it has to stand close to height 0 for this to pass.
        EXPECT_LT(glm::distance(path.corners.back() * Vector3(1, 0, 1), middle), 1) << "the monster walks in";
        // Nearest() gives the closest point that this kind can occupy. For a soldier that must lie
        // outside the building, hence a minimum distance here where the monster has a maximum.
        const std::optional<Vector3> soldier = Navigation::Get().Nearest(middle, Kind("Soldier"));
        ASSERT_TRUE(soldier);
        EXPECT_GT(glm::distance(*soldier * Vector3(1, 0, 1), middle), 2.5f) << "squads keep to the streets";
        const std::optional<Vector3> helicopter = Navigation::Get().Nearest(middle, Kind("Helicopter"));
        ASSERT_TRUE(helicopter);
        // Only the ground position counts: a point at (10, 8, 5) above a building at (10, 0, 5) is
        // at distance 0.
        EXPECT_LT(glm::distance(*helicopter * Vector3(1, 0, 1), middle), 1) << "the helicopter flies over";
    }
    Step(3);
    EXPECT_FALSE(grid.Require<navigation::AstarGridOfNodes>().GetSpawnZoneNodes().empty());
}

INSTANTIATE_TEST_SUITE_P(Cities, LevelFilesTest, Values("Level1", "Level2", "Level3", "Level4", "Level5"));

class CityTemplatesTest : public CityTest {};

// For a file KeyHall.json the stem is KeyHall, and the template's root must carry exactly that
// name.
TEST_F(CityTemplatesTest, EachIsNamedAfterItsFileForCitygenFindsThemByTheNamesOfTheirCopies) {
    int count = 0;
    // The iterator does not descend into folders, and it takes each entry for a template, so
    // anything else placed in this folder fails the test.
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "assets/Templates/City")) {
        const std::string name = file.path().stem().string();
        EXPECT_EQ(Assets::Get().Load<Template>("Templates/City/" + name).Root().Name(), name);
        ++count;
    }
    // Without this a nearly empty folder would pass, as the loop would have little or nothing to
    // check.
    EXPECT_GT(count, 10);
}

class PlayerBaseTest : public CityTest {};

TEST_F(PlayerBaseTest, TheBaseIsACampWithItsOwnCameraAndNoMonster) {
    SceneObject& base = Instantiate(Assets::Get().Load<Template>("Levels/PlayerBase"));
    EXPECT_TRUE(base.FindChild("Camera"));
    EXPECT_TRUE(base.FindChild("Ground"));
    // A monster spawner here would make the base a battlefield, so its absence is checked as well
    // as the camera's presence.
    EXPECT_FALSE(base.FindChild("MonsterSpawner"));
    EXPECT_GE(base.ChildCount(), 10);
    Step();
}

} // namespace
} // namespace fennick::game
