/*
 * Checks helpers for components, layers, tags, activity and coordinates on one small scene.
 * SpawnCity builds it anew for each test: a parent at (10, 20, 30) with an inactive Bank that
 * holds Door, and an active Park at the local position (1, 2, 3). Bank brings out the difference
 * between an object's own state and that of its parents, and Park that between local and world
 * space.
 */
#include "foundation/objects/ComponentExtensions.h"
#include "foundation/objects/SceneObjectExtension.h"
#include "foundation/objects/TransformExtensions.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

class Lamp final : public Component {};

class ObjectsTest : public EngineTest {
protected:
    SceneObject& SpawnCity() {
        return Spawn(R"({"name": "City", "position": [10, 20, 30], "children": [
            {"name": "Bank", "active": false, "children": [{"name": "Door"}]},
            {"name": "Park", "position": [1, 2, 3]}]})");
    }
};

TEST_F(ObjectsTest, AComponentIsAddedOnlyWhereNoneIsFound) {
    SceneObject& city = SpawnCity();
    Lamp& lamp = GetOrAddComponent<Lamp>(city.Child(1));
    EXPECT_EQ(&GetOrAddComponent<Lamp>(city.Child(1)), &lamp);
    EXPECT_EQ(&GetInChildrenOrAddComponent<Lamp>(city), &lamp);
    EXPECT_FALSE(HasComponent<Lamp>(city));

    city.Child(1).SetActive(false);
    // With Park inactive its Lamp is no longer found, so a new one is added to City itself.
    EXPECT_EQ(&GetInChildrenOrAddComponent<Lamp>(city).Owner(), &city);
}

TEST_F(ObjectsTest, LayersAndTagsReachInactiveDescendants) {
    SceneObject& city = SpawnCity();
    SceneObject& door = city.Child(0).Child(0);
    EXPECT_EQ(GetParentNameHierarchy(door), "City->Bank->Door->");

    MoveToLayer(city, 31);
    EXPECT_TRUE(IsInLayerMask(door, LayerMask::Of(31)));
    MoveToTag(city, "Target", true);
    MoveToTag(city, "Ruin", false);
    EXPECT_EQ(city.Tag(), "Ruin");
    EXPECT_EQ(door.Tag(), "Target");
}

TEST_F(ObjectsTest, TheSingleActiveOneIsActiveInTheHierarchy) {
    SceneObject& city = SpawnCity();
    // Door is not switched off itself, but its parent Bank is, so it does not count as active.
    std::vector<Handle<Transform>> parts = {nullptr, city.Child(0).Child(0).GetTransform()};
    EXPECT_FALSE(GetSingleActive(parts));
    parts.insert(parts.end(), {city.Child(1).GetTransform(), city.GetTransform()});
    EXPECT_EQ(GetSingleActive(parts), parts[2]);
}

TEST_F(ObjectsTest, CoordinatesAreSetInTheSpaceThatIsNamed) {
    SceneObject& city = SpawnCity();
    Transform& park = city.Child(1).GetTransform();
    SetXPos(park, 14);
    SetYPos(park, 25);
    // City's position is taken off the world values: 14 - 10 = 4 and 25 - 20 = 5, and z is left at
    // 3.
    EXPECT_EQ(park.LocalPosition(), Vector3(4, 5, 3));
    SetXPosLocal(park, 7);
    SetYPosLocal(park, 8);
    SetZPosLocal(park, 9);
    EXPECT_EQ(park.LocalPosition(), Vector3(7, 8, 9));
    SetXZPosLocal(park, city.GetTransform());
    EXPECT_EQ(park.LocalPosition(), Vector3(10, 8, 30));
    SetXZpos(park, city.GetTransform());
    EXPECT_EQ(park.LocalPosition(), Vector3(0, 8, 0));
    EXPECT_EQ(DirectionTo(park, city.GetTransform()), down(park));
}

} // namespace
} // namespace fennick
