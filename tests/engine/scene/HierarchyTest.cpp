/*
 * Tests the scene tree: how poses combine, when moves are reported, child order, component
 * look-ups and required components. Most trees are spawned from JSON, so loading is exercised
 * along with the calls. The small component types supply what the look-ups search for: an
 * interface, a base class that cannot be created by itself, and two components that require
 * others.
 */
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

// Not related to Component, so finding a Marker by this type means crossing from one base class to
// the other.
struct INamed {
    virtual ~INamed() = default;
};

class Marker final : public Component, public INamed {
public:
    int moves = 0;

private:
    void OnMoved() noexcept override { ++moves; }
};

class Shape : public Component {
protected:
    // Being protected, it keeps a plain Shape from being created to meet a requirement. Only a
    // derived component could meet it.
    Shape() = default;
};

class NeedsMarker final : public Component {
public:
    static void Describe(TypeBuilder<NeedsMarker>& type) { type.Requires<Marker>(); }

    bool hadMarker = false;

private:
    // Recorded during creation, to show that the required Marker is attached before this hook
    // runs.
    void OnCreate() override { hadMarker = !!Owner().Find<Marker>(); }
};

class NeedsShape final : public Component {
public:
    static void Describe(TypeBuilder<NeedsShape>& type) { type.Requires<Shape>(); }
};

class HierarchyTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override { types.Add<Marker, NeedsMarker, NeedsShape>(); }
};

TEST_F(HierarchyTest, WorldPosesComposeAndSurviveReparenting) {
    SceneObject& parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": [2, 3, 4],
        "children": [{"position": [0, 1, 1], "rotation": [0, 90, 0]}]})");
    Transform& child = parent.Child(0).GetTransform();
    const auto expectPose = [&] {
        // The child's (0, 1, 1) is scaled to (0, 3, 4), turned by 90 degrees to (4, 3, 0) and
        // moved by 10 along x.
        EXPECT_THAT(child.Position(), IsNear(Vector3(14, 3, 0)));
        EXPECT_THAT(child.Forward(), IsNear(-Axis::Forward));
        // The child's own quarter turn lays its x axis along the parent's z, so 2 and 4 change
        // places.
        EXPECT_THAT(child.Scale(), IsNear(Vector3(4, 3, 2)));
        EXPECT_THAT(child.ToLocal(child.ToWorld({1, 2, 3})), IsNear(Vector3(1, 2, 3)));
    };
    expectPose();
    // Without a KeepPose argument the world pose is kept, and the local one is worked out anew.
    child.Owner().SetParent(nullptr);
    expectPose();
    child.Owner().SetParent(parent);
    expectPose();
    EXPECT_THAT(child.LocalPosition(), IsNear(Vector3(0, 1, 1)));

    // With a scale of zero all local positions land on the parent's own, so the child stays at
    // (10, 0, 0) whatever it is set to.
    parent.GetTransform().SetLocalScale({});
    child.SetPosition({1, 1, 1});
    EXPECT_EQ(child.Position(), Vector3(10, 0, 0));
    // A parent cannot go beneath its own child, which would close a loop.
    EXPECT_THROW(parent.SetParent(child.Owner()), InvalidOperationError);
}

TEST_F(HierarchyTest, AMoveIsReportedOnceUntilThePoseIsRead) {
    SceneObject& parent = Spawn(R"({"children": [{"components": [{"type": "Marker"}]}]})");
    const auto marker = parent.FindInChildren<Marker>();
    // Reading the pose arms the next report. Without it the first real move below might go
    // unreported.
    marker->GetTransform().Position();
    // Sets the position it already has, which does not count as a move.
    parent.GetTransform().SetLocalPosition({});
    EXPECT_EQ(marker->moves, 0);
    parent.GetTransform().SetLocalPosition({1, 0, 0});
    parent.GetTransform().SetLocalPosition({2, 0, 0});
    // Two moves without a read between them give a single report. The read in the next line makes
    // the marker ready for another.
    EXPECT_EQ(marker->moves, 1);
    EXPECT_EQ(marker->GetTransform().Position().x, 2);
    // Keeping the local pose changes the world position from 2 back to 0, so leaving the parent
    // counts as a move.
    marker->Owner().SetParent(nullptr, KeepPose::Local);
    EXPECT_EQ(marker->moves, 2);
}

TEST_F(HierarchyTest, ChildrenKeepTheirOrder) {
    SceneObject& parent = Spawn(R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
    const auto order = [&] { return parent.Child(0).Name() + parent.Child(1).Name() + parent.Child(2).Name(); };
    // An index past the end means the last place.
    parent.FindChild("a")->SetSiblingIndex(99);
    EXPECT_EQ(order(), "bca");
    parent.FindChild("a")->SetSiblingIndex(1);
    EXPECT_EQ(order(), "bac");
}

TEST_F(HierarchyTest, LookUpsGoByInterfaceAndSkipInactiveChildren) {
    SceneObject& root = Spawn(R"({"children": [
        {"name": "Off", "active": false, "components": [{"type": "Marker"}], "children": [{"name": "Leaf"}]},
        {"name": "On", "components": [{"type": "Marker"}, {"type": "Marker"}]}]})");
    SceneObject& off = root.Child(0);
    // Find looks at the object itself and not at its children.
    EXPECT_FALSE(root.Find<INamed>());
    EXPECT_EQ(root.FindInChildren<INamed>(), root.Child(1).Find<INamed>());
    // Search::All includes inactive objects, so the Marker on "Off" comes first.
    EXPECT_EQ(root.FindInChildren<INamed>(Search::All), off.Find<INamed>());
    EXPECT_THAT(root.FindAllInChildren<Marker>(), SizeIs(2));
    // The upward search accepts a Marker on an inactive parent.
    EXPECT_EQ(off.Child(0).FindInParents<Marker>(), off.Find<Marker>());
    EXPECT_THAT(World::Get().FindAll<INamed>(Search::All), SizeIs(3));
    EXPECT_THAT([&] { off.Child(0).Require<Marker>(); }, ThrowsWith<NullReferenceError>("Off/Leaf has no Marker"));

    const Handle<INamed> named = off.Find<INamed>();
    Destroy(named.As<Marker>());
    Step();
    // A handle held by interface also empties when the component behind it is destroyed.
    EXPECT_FALSE(named);
}

TEST_F(HierarchyTest, RequiredComponentsAreAddedOnce) {
    SceneObject& object = World::Get().Create("Plain");
    EXPECT_TRUE(object.Add<NeedsMarker>().hadMarker);
    EXPECT_TRUE(object.Require<Marker>().IsLive());
    EXPECT_THROW(object.Add<NeedsShape>(), InvalidOperationError);
    // The refused component must not stay behind on the object.
    EXPECT_FALSE(object.Find<NeedsShape>());

    EXPECT_THAT(Spawn(R"({"components": [{"type": "NeedsMarker"}]})").FindAll<Marker>(), SizeIs(1));
    // The Marker is listed after the component that needs it, yet it must serve as the required
    // one and not become a second.
    EXPECT_THAT(Spawn(R"({"components": [{"type": "NeedsMarker"}, {"type": "Marker"}]})").FindAll<Marker>(), SizeIs(1));
    EXPECT_THAT([&] { Spawn(R"({"components": [{"type": "NeedsShape"}]})"); },
                ThrowsWith<DataError>("at components[0]: NeedsShape needs some Shape"));
}

} // namespace
} // namespace fennick
