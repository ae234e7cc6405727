/*
 * Saves a small scene, disturbs it and loads it again, to check what lands in the save file and
 * which poses come back. Objects are spawned from JSON text and moved directly through their
 * transforms, so a pose that returns must have come from the saved state. SaveNode writes and
 * reads the whole scene, while the tests of refused states, paths and recordings call the
 * components themselves. SavedFile reads the node's file separately, which keeps what was written
 * apart from what SaveNode makes of it. Where a component has to notice a move or a removal by
 * itself, the engine must be stepped first.
 */
#include "engine/data/Assets.h"
#include "persistence/PersistenceTypes.h"
#include "persistence/scenestate/PathSaver.h"
#include "persistence/scenestate/SaveNode.h"
#include "persistence/scenestate/SaveableEntity.h"
#include "persistence/scenestate/SaveableTransform.h"
#include "persistence/scenestate/TransformRecorder.h"
#include "support/EngineTest.h"

#include <map>

namespace fennick::persistence {
namespace {

using namespace testing;
using States = std::map<std::string, Document>;

class SceneStateTest : public EngineTest {
protected:
    void SetUp() override {
        // The config is written before the base class sets up, so that it already exists when the
        // engine comes up. A test that rewrites it later has to call Restart for the change to
        // count.
        WriteAsset("Configs/SaveConfig", R"({"type": "SaveConfig"})");
        EngineTest::SetUp();
    }

    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    SaveNode& SpawnNode() { return Spawn(R"({"components": [{"type": "SaveNode"}]})").Require<SaveNode>(); }

    /// An entity with a saved transform, and a child "Child" that is an entity of its own.
    SceneObject& SpawnPair() {
        // The ids "a" and "b" become the keys in the save file. The child's pose is local: with an
        // unturned, unscaled parent at (1, 2, 3), its (0, 1, 0) is (1, 3, 3) in the world.
        return Spawn(R"({"name": "Parent", "position": [1, 2, 3],
            "components": [{"type": "SaveableEntity", "_id": "a"}, {"type": "SaveableTransform"}],
            "children": [{"name": "Child", "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                "components": [{"type": "SaveableEntity", "_id": "b"}, {"type": "SaveableTransform"}]}]})");
    }

    // Reads with a service of its own and not through the node, so that a mistake in
    // SaveNode::Load can't hide one in Save.
    States SavedFile(const SaveNode& node) const { return FileSaveService().Load(node.SavePath(), States()); }
};

TEST_F(SceneStateTest, EachEntityIsSavedByItsIdAndTheSaveFileGivesItBack) {
    for (const char* serializer : {"JsonSerializer", "BinarySerializer", "XmlSerializer"}) {
        WriteAsset("Configs/SaveConfig",
                   fmt::format(R"({{"type": "SaveConfig", "Serializer": {{"type": "{}"}}}})", serializer));
        Restart();
        // A save keeps entries that it finds in the file, so a file left by the previous
        // serializer could otherwise leak into this round.
        FileSaveService().DeleteAll();
        SceneObject& parent = SpawnPair();
        SaveNode& node = SpawnNode();
        node.Save();

        const States saved = SavedFile(node);
        // States is a std::map, so ElementsAre may rely on sorted keys. The scene's build index
        // lies in the same dictionary as the entity ids, which means an entity with the id
        // "lastSceneBuildIndex" would collide with it.
        EXPECT_THAT(saved, ElementsAre(testing::Key("a"), testing::Key("b"), testing::Key("lastSceneBuildIndex")))
            << serializer;
        EXPECT_THAT(saved.at("a").As<States>(ReadMode::Saved), ElementsAre(testing::Key("SaveableTransform")));
        EXPECT_EQ(saved.at("lastSceneBuildIndex").As<int>(ReadMode::Saved), World::Get().ActiveScene().BuildIndex());

        Transform& child = parent.Child(0).GetTransform();
        child.SetLocalPosition({5, 5, 5});
        child.SetLocalScale({1, 1, 1});
        // Moving the parent drags the child along, so the load has to put both back. The child's
        // rotation is left as it was and is checked merely for surviving the load.
        parent.GetTransform().SetPosition({10, 0, 0});
        node.Load();
        // The child keeps its pose relative to the parent, wherever that has gone.
        EXPECT_THAT(parent.GetTransform().Position(), IsNear(Vector3(1, 2, 3))) << serializer;
        EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(0, 1, 0)));
        EXPECT_THAT(child.LocalScale(), IsNear(Vector3(2, 2, 2)));
        // The angle goes through a quaternion and back, hence the tolerance of its own.
        EXPECT_THAT(ToEuler(child.LocalRotation()), IsNear(Vector3(0, 90, 0), 1e-3f));
        EXPECT_THAT(child.Position(), IsNear(Vector3(1, 3, 3)));
        EXPECT_THAT(parent.Child(0).Require<SaveableTransform>().LastData().LocalScale, IsNear(Vector3(2, 2, 2)));
    }
}

TEST_F(SceneStateTest, ASaveKeepsTheEntriesOfEntitiesNoLongerInTheScene) {
    SceneObject& parent = SpawnPair();
    SaveNode& node = SpawnNode();
    node.Save();
    Destroy(parent);
    // The step lets the destruction take effect before the second save. From then on "a" and "b"
    // can come from nowhere but the existing file.
    Step();
    Spawn(R"({"position": [7, 0, 0], "components": [{"type": "SaveableEntity", "_id": "c"},
        {"type": "SaveableTransform"}, {"type": "PathSaver"}]})");
    node.Save();
    const States saved = SavedFile(node);
    EXPECT_THAT(saved, ElementsAre(testing::Key("a"), testing::Key("b"), testing::Key("c"),
                                   testing::Key("lastSceneBuildIndex")));
    // An entity's entry is keyed by component type, again in sorted order, and holds one state for
    // each of the two components that save something.
    EXPECT_THAT(saved.at("c").As<States>(ReadMode::Saved),
                ElementsAre(testing::Key("PathSaver"), testing::Key("SaveableTransform")));
}

TEST_F(SceneStateTest, AFileThatCannotBeReadIsAnEmptyDictionary) {
    SceneObject& parent = SpawnPair();
    SaveNode& node = SpawnNode();
    WriteFile(DataFolder() / "Saves/SaveData.sav", "not json");
    node.Load();
    // This is the spawn pose: a load from the unreadable file must leave objects alone and not
    // reset them to zero.
    EXPECT_THAT(parent.GetTransform().Position(), IsNear(Vector3(1, 2, 3)));
    node.Save();
    // Asks that something was logged, not how often, since both Load and Save come across the
    // broken file.
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    EXPECT_THAT(SavedFile(node),
                ElementsAre(testing::Key("a"), testing::Key("b"), testing::Key("lastSceneBuildIndex")));
}

TEST_F(SceneStateTest, AStateOfTheWrongKindIsRefused) {
    SceneObject& parent = SpawnPair();
    auto& entity = parent.Require<SaveableEntity>();
    // A number stands where a dictionary of component states is expected. Below, a text stands in
    // for a transform and a number for a path.
    EXPECT_THROW(entity.RestoreState(Document::From(3)), DataError);
    EXPECT_THROW(parent.Require<SaveableTransform>().RestoreState(Document::From(std::string("x"))), DataError);
    EXPECT_THROW(
        Spawn(R"({"components": [{"type": "PathSaver"}]})").Require<PathSaver>().RestoreState(Document::From(3)),
        DataError);
    // An entry for a component that the object lacks is passed over.
    entity.RestoreState(Document::From(States{{"PathSaver", Document::From(3)}}));
}

TEST_F(SceneStateTest, APathGrowsByEachStepLongerThanTheLeastDistance) {
    SceneObject& object = Spawn(R"({"components": [{"type": "PathSaver"}]})");
    auto& path = object.Require<PathSaver>();
    // The first step records the starting pose, which the later distances are measured from.
    Step();
    ASSERT_EQ(path.SavedStates().size(), 1u);
    // The object visits 0.5, 1, 1.5, 2, 2.5 and 3. A distance of 1 from the last saved pose is not
    // enough but 1.5 is, so the path ends up holding 0, 1.5 and 3.
    for (int frame = 1; frame <= 6; ++frame) {
        object.GetTransform().SetLocalPosition({0.5f * frame, 0, 0});
        Step();
    }
    // At 1.5 from the first pose, then at 1.5 from that.
    ASSERT_THAT(path.SavedStates(), SizeIs(3));
    EXPECT_THAT(path.SavedStates()[2].LocalPosition, IsNear(Vector3(3, 0, 0)));

    const Document saved = path.CaptureState();
    object.GetTransform().SetLocalPosition({9, 9, 9});
    // Restoring a path moves the object to the last pose in it, here x = 3, and not to where the
    // capture began.
    path.RestoreState(saved);
    EXPECT_THAT(object.GetTransform().LocalPosition(), IsNear(Vector3(3, 0, 0)));
}

TEST_F(SceneStateTest, AnEmptyOrMissingPathLeavesTheObjectAndTheCaptureGoesOn) {
    SceneObject& object =
        Spawn(R"({"position": [4, 0, 0], "scale": [2, 2, 2], "components": [{"type": "PathSaver"}]})");
    auto& path = object.Require<PathSaver>();
    Step();
    // A null document stands for a missing path, and the other state is a path with no poses.
    // Either must clear what was recorded so far without moving the object to a default pose,
    // which the scale of 2 would give away.
    for (const Document& state : {Document(), Document::From(std::vector<TransformData>())}) {
        path.RestoreState(state);
        EXPECT_THAT(object.GetTransform().LocalScale(), IsNear(Vector3(2, 2, 2)));
        EXPECT_THAT(object.GetTransform().LocalPosition(), IsNear(Vector3(4, 0, 0)));
        EXPECT_THAT(path.SavedStates(), IsEmpty());
        Step();
        // Unlike a newly spawned component, a restored one doesn't record the pose it stands in.
        // The move from 4 to 6 then adds one pose, not two, because the starting point is just
        // what the distance is measured from.
        EXPECT_THAT(path.SavedStates(), IsEmpty());
        object.GetTransform().SetLocalPosition({6, 0, 0});
        Step();
        EXPECT_THAT(path.SavedStates(), SizeIs(1));
        // Puts the object back for the next round, which expects x = 4. No step comes between this
        // and the next restore, so the move isn't recorded.
        object.GetTransform().SetLocalPosition({4, 0, 0});
    }
}

TEST_F(SceneStateTest, ARecordingLoadsOntoTheChildrenThatAreStillThere) {
    // The container asset has to exist before the rig is spawned, because the recorder refers to
    // it by name.
    WriteAsset("Recordings/Rig", R"({"type": "TransformDataContainer"})");
    SceneObject& rig = Spawn(R"({"position": [1, 0, 0], "components": [{"type": "TransformRecorder",
        "_container": "Recordings/Rig"}], "children": [{"name": "A", "position": [0, 1, 0],
        "children": [{"name": "A1", "position": [0, 0, 1]}]}, {"name": "B", "position": [0, 2, 0]},
        {"name": "C", "position": [0, 3, 0]}]})");
    auto& recorder = rig.Require<TransformRecorder>();
    recorder.RecordTransforms();
    const auto& recorded = Assets::Get().Load<TransformDataContainer>("Recordings/Rig").ParentNode;
    ASSERT_TRUE(recorded.ChildrenTransformsData);
    EXPECT_THAT(*recorded.ChildrenTransformsData, SizeIs(3));
    // B has no children, and its list is absent rather than empty.
    EXPECT_FALSE((*recorded.ChildrenTransformsData)[1].ChildrenTransformsData);

    // The recording still has three entries while the rig now has two children, so loading must
    // cope with the one left over.
    Discard(rig.Child(2));
    rig.GetTransform().SetLocalPosition({});
    rig.Child(0).GetTransform().SetLocalPosition({});
    rig.Child(0).Child(0).GetTransform().SetLocalPosition({});
    rig.Child(1).GetTransform().SetLocalPosition({});
    recorder.LoadTransforms();
    EXPECT_THAT(rig.GetTransform().LocalPosition(), IsNear(Vector3(1, 0, 0)));
    // A1 lies two levels down, which shows that loading descends through the tree and doesn't stop
    // at direct children.
    EXPECT_THAT(rig.Child(0).Child(0).GetTransform().LocalPosition(), IsNear(Vector3(0, 0, 1)));
    EXPECT_THAT(rig.Child(1).GetTransform().LocalPosition(), IsNear(Vector3(0, 2, 0)));
}

} // namespace
} // namespace fennick::persistence
