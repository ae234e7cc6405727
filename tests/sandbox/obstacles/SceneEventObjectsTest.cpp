/*
 * Invokes the components that create and destroy objects, as a wired event would, and looks at
 * what is left in the world. The copy has to stand at the root, at the creator's position but
 * without its rotation, and destroyed objects have to be gone after a frame.
 */
#include "sandbox/obstacles/SceneEventObjects.h"
#include "../PlaygroundTest.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace fennick::sandbox {
namespace {

using namespace testing;

class SceneEventObjectsTest : public PlaygroundTest {};

TEST_F(SceneEventObjectsTest, WiredCallsCreateACopyAtTheTopUnturnedAndDestroyAnObject) {
    WriteAsset("Drop", R"({"name": "Drop"})");
    SceneObject& spawner = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 45, 0], "components": [
        {"type": "CreateObject", "Template": "Drop"}],
        "children": [{"name": "Spout", "components": [{"type": "DestroyObject", "DestroySelfObject": false,
            "Target": "/"}, {"type": "Tally"}]}]})");
    SceneObject& self = Spawn(R"({"components": [{"type": "DestroyObject"}]})");

    spawner.Require<CreateObject>().Invoke();
    const Handle<SceneObject> drop = World::Get().FindRoot("Drop");
    ASSERT_TRUE(drop);
    EXPECT_THAT(drop->GetTransform().Position(), IsNear(Vector3(1, 2, 3)));
    // The spawner is turned by 45 degrees, so a copied rotation would show here as a turned
    // forward vector.
    EXPECT_THAT(drop->GetTransform().Rotation() * Vector3(0, 0, 1), IsNear(Vector3(0, 0, 1)));

    // Handles are taken before anything is destroyed, because they turn false with their object,
    // while the references `spawner` and `self` must not be used after the step.
    const Handle<SceneObject> spawnerHandle = spawner;
    const Handle<SceneObject> selfHandle = self;
    spawner.FindChild("Spout")->Require<DestroyObject>().Invoke();
    self.Require<DestroyObject>().Invoke();
    Step();
    EXPECT_FALSE(spawnerHandle) << "the spout destroys its target, the spawner";
    EXPECT_FALSE(selfHandle);
    EXPECT_TRUE(drop);
}

} // namespace
} // namespace fennick::sandbox
