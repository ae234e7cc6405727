/*
 * Checks casts, overlaps and closest points against a row of four colliders along +Z that SetUp
 * builds for each test. Summary turns a list of hits into text of names and distances, so one
 * string comparison covers which colliders were met, how far away and in what order. The tests
 * query straight after spawning, moving or destroying, with no Step between.
 */
#include "PhysicsFixture.h"

namespace fennick {
namespace {

using namespace testing;

class Surveyor final : public Component {
public:
    bool sawFloor = false;

private:
    // Asks during creation itself, so the answer depends on which colliders are already known when
    // the hook runs.
    void OnCreate() override { sawFloor = Physics::Get().AnyInSphere({50, 0, 0}, 1); }
};

class QueryTest : public PhysicsFixture {
protected:
    /// One of each shape along +Z, made far to near; each begins half a unit before its position.
    void SetUp() override {
        PhysicsFixture::SetUp();
        Thing("Mesh", {0, 0, 20}, {R"({"type": "MeshCollider", "mesh": {"parts": [{}]}})"});
        Thing("Capsule", {0, 0, 15}, {R"({"type": "CapsuleCollider"})"}).SetLayer(LayerNamed("Wall"));
        Thing("Zone", {0, 0, 10}, {R"({"type": "SphereCollider", "trigger": true})"});
        _box = Thing("Box", {0, 0, 5}, {Box});
    }

    static std::string Summary(const std::vector<CastHit>& hits) {
        std::string text;
        for (const CastHit& hit : hits) {
            text += fmt::format("{} {:.1f}, ", hit.collider->Owner().Name(), hit.distance);
        }
        return text;
    }

    Handle<SceneObject> _box;
};

TEST_F(QueryTest, CastsListWhatTheyMeetNearestFirst) {
    Physics& physics = Physics::Get();
    // The default ray starts at the origin and runs along +Z, so the box centred at 5 with
    // half-size 0.5 is met at 4.5.
    EXPECT_EQ(Summary(physics.CastRayAll({})), "Box 4.5, Zone 9.5, Capsule 14.5, Mesh 19.5, ");
    // A radius of 1 touches everything one unit sooner than the ray: 4.5 - 1 = 3.5.
    EXPECT_EQ(Summary(physics.CastSphereAll({}, 1)), "Box 3.5, Zone 8.5, Capsule 13.5, Mesh 18.5, ");
    // The vector is the full size, so half of 4 is taken off each ray distance: 4.5 - 2 = 2.5.
    EXPECT_EQ(Summary(physics.CastBoxAll({}, Vector3(4))), "Box 2.5, Zone 7.5, Capsule 12.5, Mesh 17.5, ");
    // Each limit drops one collider: the mask the Capsule, the false flag the trigger Zone, and a
    // reach of 19 the Mesh at 19.5.
    EXPECT_EQ(Summary(physics.CastRayAll({}, 19, {~LayerMask::Named({"Wall"}), false})), "Box 4.5, ");
    EXPECT_EQ(Summary(physics.CastRayAll({{0, 0, 5}}, 6)), "Zone 4.5, ") << "not the one it starts in";
    // Unlike a ray, a sphere that already overlaps a collider at its start reports it, at distance
    // 0.
    EXPECT_EQ(Summary(physics.CastSphereAll({{0, 0, 5}}, 1, 1)), "Box 0.0, ");
    // The ray passes 0.64 from the Zone's centre and misses its radius of 0.5. The upright Capsule
    // is offset only by x = 0.45, so its surface lies sqrt(0.25 - 0.2025) = 0.22 before 15, which
    // prints as 14.8.
    EXPECT_EQ(Summary(physics.CastRayAll({{0.45f, 0.45f, 0}})), "Box 4.5, Capsule 14.8, Mesh 19.5, ");
}

TEST_F(QueryTest, ASphereCastIntoABufferKeepsTheNearestThatFit) {
    Physics& physics = Physics::Get();
    // Made after the box at the same place, so it comes after it.
    Thing("Twin", {0, 0, 5}, {Box});
    const std::vector<CastHit> all = physics.CastSphereAll({}, 1);
    ASSERT_EQ(Summary(all), "Box 3.5, Twin 3.5, Zone 8.5, Capsule 13.5, Mesh 18.5, ");
    // Size 0 must write nothing, 1 cuts between the two tied hits, and 8 is more than the five
    // there are to find.
    for (const std::size_t size : {0, 1, 2, 3, 5, 8}) {
        std::vector<CastHit> hits(size);
        const std::size_t count = physics.CastSphereInto({}, 1, hits);
        EXPECT_EQ(count, std::min(size, all.size()));
        hits.resize(count);
        EXPECT_EQ(Summary(hits), Summary({all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)}))
            << size << " places";
    }
    std::array<CastHit, 4> hits;
    // Zone is a trigger and Capsule at 13.5 is beyond the reach of 10, which leaves Box and Twin.
    EXPECT_EQ(physics.CastSphereInto({}, 1, hits, 10, {LayerMask::Everything(), false}), 2) << "reach and filter";
}

TEST_F(QueryTest, ABoxCastIntoABufferKeepsTheNearestThatFit) {
    Physics& physics = Physics::Get();
    std::array<CastHit, 2> two;
    ASSERT_EQ(physics.CastBoxInto({}, Vector3(4), two), 2U);
    EXPECT_EQ(Summary({two.begin(), two.end()}), "Box 2.5, Zone 7.5, ");
    std::array<CastHit, 8> eight;
    ASSERT_EQ(physics.CastBoxInto({}, Vector3(4), eight, 19, {~LayerMask::Named({"Wall"}), false}), 2U);
    EXPECT_EQ(Summary({eight.begin(), eight.begin() + 2}), "Box 2.5, Mesh 17.5, ");
}

TEST_F(QueryTest, ARayCastIntoABufferKeepsTheNearestThatFit) {
    Physics& physics = Physics::Get();
    std::array<CastHit, 2> two;
    ASSERT_EQ(physics.CastRayInto({}, two), 2U);
    EXPECT_EQ(Summary({two.begin(), two.end()}), "Box 4.5, Zone 9.5, ");
    std::array<CastHit, 8> eight;
    // The reach of 15 admits the Capsule at 14.8 but not the Mesh at 19.5.
    ASSERT_EQ(physics.CastRayInto({{0.45f, 0.45f, 0}}, eight, 15), 2U);
    EXPECT_EQ(Summary({eight.begin(), eight.begin() + 2}), "Box 4.5, Capsule 14.8, ");
}

TEST_F(QueryTest, QueriesSeeAMoveOrADestructionAtOnce) {
    Physics& physics = Physics::Get();
    _box->GetTransform().SetPosition({7, 0, 0});
    _box->GetTransform().SetLocalScale(Vector3(4));
    // Scaled by 4 around x = 7, the box spans 5 to 9. A line ending at 6 enters it at 5, and the
    // one ending at 4.9 below stops short.
    const auto hit = physics.CastLine({}, {6, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vector3(5, 0, 0)));
    EXPECT_THAT(hit->normal, IsNear(-Axis::Right));
    EXPECT_FALSE(physics.CastLine({}, {4.9f, 0, 0}));
    Destroy(_box);
    EXPECT_FALSE(physics.CastLine({}, {6, 0, 0}));
}

TEST_F(QueryTest, OverlapsAndClosestPointsAreExact) {
    Physics& physics = Physics::Get();
    EXPECT_TRUE(physics.AnyInSphere({1, 0, 5}, 0.6f));
    // The nearest box edge is at (0.5, 0.5), 0.71 away, so the sphere misses although its bounding
    // box would overlap.
    EXPECT_FALSE(physics.AnyInSphere({1, 1, 5}, 0.6f));
    for (const auto& overlaps :
         {physics.OverlapBox(Bounds::Around({0, 0, 9}, {1, 1, 8})), physics.OverlapSphere({0, 0, 9}, 4)}) {
        // Both volumes span z from 5 to 13, which takes in part of the Box and all of the Zone but
        // ends before the Capsule at 14.5.
        ASSERT_THAT(overlaps, SizeIs(2));
        EXPECT_EQ(overlaps[0]->Owner().Name(), "Zone");
    }

    const auto& box = _box->Require<Collider>();
    EXPECT_THAT(box.ClosestPoint({3, 3, 5}), IsNear(Vector3(0.5f, 0.5f, 5)));
    // A point inside the collider comes back unchanged, hence the exact comparison.
    EXPECT_EQ(box.ClosestPoint({0.1f, 0, 5}), Vector3(0.1f, 0, 5));
}

TEST_F(QueryTest, ACreationHookFindsTheCollidersCreatedWithIt) {
    TypeRegistry::Get().Add<Surveyor>();
    // The collider belongs to a child of the object whose hook asks, so it must be registered with
    // physics before the parent's hook runs.
    EXPECT_TRUE(Spawn(R"({"components": [{"type": "Surveyor"}], "children": [
        {"position": [50, 0, 0], "components": [{"type": "BoxCollider"}]}]})")
                    .Require<Surveyor>()
                    .sawFloor);
}

} // namespace
} // namespace fennick
