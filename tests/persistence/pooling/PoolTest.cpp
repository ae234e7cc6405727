/*
 * Checks the life of pooled copies: made ahead from a template, handed out, returned, and replaced
 * when they die or run out. Pools are reached in three ways: by key through PoolHandler, directly
 * as an ObjectPool, or through a TransformPool component in the scene. Scene pools can also put a
 * beacon on what they hand out and enter it in ComponentStorage, so that an object can go back
 * without its pool being named. The last tests cover that storage and the timed AutoDestroy
 * component.
 */
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "persistence/PersistenceTypes.h"
#include "persistence/pooling/AutoDestroy.h"
#include "persistence/pooling/PoolUtility.h"
#include "support/EngineTest.h"

namespace fennick::persistence {
namespace {

using namespace testing;

class PoolTest : public EngineTest {
protected:
    void SetUp() override {
        WriteAsset("Templates/Crate", R"({"name": "Crate", "position": [0, 1, 0],
            "components": [{"type": "PoolableSceneObject"}]})");
        EngineTest::SetUp();
    }

    void Install(Engine&, TypeRegistry& types) override { RegisterTypes(types); }

    Handle<PoolableSceneObject> Crate() { return Assets::Get().Find<PoolableSceneObject>("Templates/Crate"); }

    // Spawns a new root named Idle on each call, before the key is checked, so a call that throws
    // over a taken key still leaves its root behind.
    ObjectPool<PoolableSceneObject>& AddPool(std::string key, int count) {
        Transform& parent = Spawn(R"({"name": "Idle", "position": [5, 0, 0]})").GetTransform();
        return PoolHandler::AddPool(Crate(), std::move(key), count, parent);
    }
};

TEST_F(PoolTest, CopiesMadeAheadAreHandedOutLastFirstAndThenNewOnesAreMade) {
    ObjectPool<PoolableSceneObject>& pool = AddPool("crates", 3);
    ASSERT_EQ(pool.IdleCount(), 3);
    const Handle<SceneObject> idle = World::Get().FindRoot("Idle");
    ASSERT_EQ(idle->ChildCount(), 3);
    // A copy keeps the template's position (0, 1, 0) although its parent stands at (5, 0, 0).
    EXPECT_THAT(idle->Child(0).GetTransform().Position(), IsNear(Vector3(0, 1, 0)));
    std::vector<SceneObject*> made;
    for (int i = 0; i < 3; ++i) {
        made.push_back(&idle->Child(i));
    }

    std::vector<SceneObject*> handedOut;
    for (int i = 0; i < 4; ++i) {
        handedOut.push_back(&PoolHandler::Get<PoolableSceneObject>("crates").Owner());
    }
    // Idle copies are taken from the back: the third made comes first. The fourth request finds
    // none left, so a new copy is made under the same parent and counted as in game like the
    // others.
    EXPECT_THAT(handedOut, ElementsAre(made[2], made[1], made[0], Not(AnyOfArray(made))));
    EXPECT_EQ(handedOut[3]->Parent(), idle);
    EXPECT_EQ(pool.InGameCount(), 4);
}

TEST_F(PoolTest, AReturnCountsOnceAndOnlyForWhatThePoolHandedOut) {
    ObjectPool<PoolableSceneObject>& pool = AddPool("crates", 1);
    auto& crate = PoolHandler::Get<PoolableSceneObject>("crates");
    // Detached first, so that the return can be seen to put the crate back under Idle.
    crate.Owner().SetParent(nullptr);
    PoolHandler::Return(crate);
    EXPECT_EQ(crate.Owner().Parent(), World::Get().FindRoot("Idle"));
    // Without a key, the handler must know the object as handed out, and after the first return it
    // no longer does. The pool itself and the keyed overload ignore such a return silently.
    EXPECT_THROW(PoolHandler::Return(crate), std::out_of_range);
    pool.Return(crate);
    // Of the right type but never handed out, so neither way of returning it may add it to the
    // idle copies or move it under Idle.
    auto& stranger = Spawn(R"({"components": [{"type": "PoolableSceneObject"}]})").Require<PoolableSceneObject>();
    pool.Return(stranger);
    PoolHandler::Return("crates", stranger);
    EXPECT_EQ(pool.IdleCount(), 1);
    EXPECT_EQ(stranger.Owner().Parent(), nullptr);
    EXPECT_EQ(&PoolHandler::Get<PoolableSceneObject>("crates"), &crate);
}

TEST_F(PoolTest, KeysAreCheckedAndAFailureChangesNothing) {
    ObjectPool<PoolableSceneObject>& pool = AddPool("crates", 1);
    EXPECT_THAT([&] { AddPool("crates", 2); },
                ThrowsWith<std::runtime_error>("ERROR, KEY SETTED, POOLED CREATE BREAK"));
    EXPECT_THAT([] { PoolHandler::Get<PoolableSceneObject>("boxes"); },
                ThrowsWith<std::runtime_error>("Pool key not found"));
    // The key exists but belongs to a pool of another type, which is a different failure from an
    // unknown key.
    EXPECT_THROW(PoolHandler::Get<Transform>("crates"), std::bad_cast);
    auto& crate = PoolHandler::Get<PoolableSceneObject>("crates");
    EXPECT_THROW(PoolHandler::Return("boxes", crate), std::out_of_range);
    EXPECT_THROW(PoolHandler::Return("crates", crate.GetTransform()), std::bad_cast);
    EXPECT_THROW(PoolHandler::Return(crate.GetTransform()), std::bad_cast);
    // The three failed returns have left the crate counted as in game, so the proper return below
    // still works.
    EXPECT_EQ(pool.InGameCount(), 1);
    PoolHandler::Return(crate);
    EXPECT_EQ(pool.IdleCount(), 1);
}

TEST_F(PoolTest, ACopyDestroyedWhileIdleIsNeverHandedOut) {
    ObjectPool<PoolableSceneObject>& pool = AddPool("crates", 3);
    const Handle<SceneObject> idle = World::Get().FindRoot("Idle");
    const Handle<SceneObject> gone = idle->Child(0);
    const Handle<SceneObject> doomed = idle->Child(1);
    const Handle<SceneObject> stripped = idle->Child(2);
    Destroy(*gone);
    // Only the first destruction has a step to complete. The pool thus meets a copy that is
    // already gone, one whose destruction was just requested, and one that loses only its pooled
    // component.
    Step();
    Destroy(*doomed);
    Destroy(stripped->Require<PoolableSceneObject>());
    const Handle<SceneObject> handedOut = pool.Get().Owner();
    EXPECT_THAT(handedOut, Not(AnyOf(gone, doomed, stripped)));
    // The three dead entries were dropped while looking for a usable copy, and the one handed out
    // was newly made.
    EXPECT_EQ(pool.IdleCount(), 0);
}

TEST_F(PoolTest, AScenePoolWhoseKeyIsTakenHandsOutNothing) {
    WriteAsset("Templates/Ball", R"({"name": "Ball"})");
    SceneObject& first = Spawn(R"({"components": [{"type": "TransformPool", "PoolKey": "balls",
        "InitializeCount": 1, "pooledObject": {"asset": "Templates/Ball"}}]})");
    SceneObject& second = Spawn(R"({"components": [{"type": "TransformPool", "PoolKey": "balls",
        "InitializeCount": 1, "pooledObject": {"asset": "Templates/Ball"}}]})");
    // The second pool's failure is logged, not thrown from Spawn. The component stays in the scene
    // without a pool, so using it throws, even for a ball that came from the first pool under the
    // same key.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("ERROR, KEY SETTED, POOLED CREATE BREAK")));
    auto& taken = second.Require<TransformPool>();
    EXPECT_THROW(taken.GetObject(), NullReferenceError);
    Transform& ball = first.Require<TransformPool>().GetObject();
    EXPECT_THROW(taken.Return(ball), NullReferenceError);

    // A new run starts without pools, and its scene pools set up afresh under the old keys.
    Restart();
    SceneObject& again = Spawn(R"({"components": [{"type": "TransformPool", "PoolKey": "balls",
        "InitializeCount": 1, "pooledObject": {"asset": "Templates/Ball"}}]})");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    auto& pool = again.Require<TransformPool>();
    Transform& next = pool.GetObject();
    // No PoolParent is given, so the copy has no parent.
    EXPECT_EQ(next.Owner().Parent(), nullptr);
    pool.Return(next);
    EXPECT_EQ(&pool.GetObject(), &next);
}

TEST_F(PoolTest, PoolsNeitherActivateNorDeactivateButTellOfEachNewCopy) {
    WriteAsset("Templates/Off", R"({"active": false, "components": [{"type": "PoolableSceneObject"}]})");
    ObjectPool<PoolableSceneObject> pool;
    int made = 0;
    // Used directly, a pool needs neither a key nor the handler. The callback runs once for the
    // copy made here and once for the copy that the second Get() has to make, hence 2.
    pool.Initialize({}, 1, Assets::Get().Find<PoolableSceneObject>("Templates/Off"), [&](auto&) { ++made; });
    auto& copy = pool.Get();
    pool.Get();
    EXPECT_EQ(made, 2);
    // The copy comes out inactive like its template, and once switched on it stays active through
    // its return. Switching is left to the caller.
    EXPECT_FALSE(copy.Owner().IsActive());
    copy.Owner().SetActive(true);
    pool.Return(copy);
    EXPECT_TRUE(copy.Owner().IsActiveInHierarchy());
}

TEST_F(PoolTest, APoolInTheSceneGivesItsObjectsABeaconBack) {
    WriteAsset("Templates/Ball", R"({"name": "Ball"})");
    SceneObject& scene = Spawn(R"({"name": "Pools", "children": [
        {"name": "Balls", "components": [{"type": "TransformPool", "PoolKey": "balls", "InitializeCount": 2,
            "PoolParent": ".", "pooledObject": {"asset": "Templates/Ball"}}]},
        {"name": "Plain", "components": [{"type": "TransformPool", "PoolKey": "plain", "InitializeCount": 0,
            "needPoolBeacon": false, "needSaveCS": false, "pooledObject": {"asset": "Templates/Ball"}}]}]})");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    auto& balls = scene.Child(0).Require<TransformPool>();
    // The "." in PoolParent stands for the pool's own object, so both idle copies hang beneath it.
    ASSERT_EQ(scene.Child(0).ChildCount(), 2);

    Transform& ball = balls.GetObject();
    // The Ball template has no beacon; the pool added this one. The storage can be asked with a
    // component or with its owner.
    const Handle<PoolBeacon> beacon = ComponentStorage::GetElement<PoolBeacon>(ball);
    ASSERT_TRUE(beacon);
    EXPECT_EQ(ComponentStorage::GetElement<Transform>(ball.Owner()), Handle<Transform>(ball));
    ball.Owner().SetParent(nullptr);
    PoolUtility::ReturnToPool_Beacon<Transform>(ball.Owner());
    EXPECT_EQ(ball.Owner().Parent(), Handle<SceneObject>(scene.Child(0)));
    // The beacon stays on the object and is renewed with each hand-out.
    EXPECT_EQ(&balls.GetObject(), &ball);
    EXPECT_THAT(ball.Owner().FindAll<PoolBeacon>(), SizeIs(1));

    // With both switches off, the object gets no beacon and no storage entry, so a return by
    // beacon can only log an error.
    Transform& plain = scene.Child(1).Require<TransformPool>().GetObject();
    EXPECT_FALSE(plain.Owner().Find<PoolBeacon>());
    EXPECT_FALSE(ComponentStorage::GetElement<Transform>(plain));
    PoolUtility::ReturnToPool_Beacon<Transform>(plain.Owner());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no pool beacon")));
    // This ball does have a beacon, but for Transform. Asking with another component type counts
    // as having none.
    PoolUtility::ReturnToPool_Beacon<PoolableSceneObject>(ball.Owner());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no pool beacon")));
}

TEST_F(PoolTest, TheRegistryKeepsTheFirstComponentOfATypeOnAnObject) {
    SceneObject& object =
        Spawn(R"({"components": [{"type": "PoolableSceneObject"}, {"type": "PoolableSceneObject"}]})");
    const auto both = object.FindAll<PoolableSceneObject>();
    ComponentStorage::Add(*both[0]);
    ComponentStorage::Add(*both[1]);
    // There is one entry per object and type, and the second Add did not replace it. Asking
    // through the second component therefore gives the first.
    EXPECT_EQ(ComponentStorage::GetElement<PoolableSceneObject>(*both[1]), both[0]);
    EXPECT_FALSE(ComponentStorage::GetElement<PoolableSceneObject>(Spawn("{}")));
    EXPECT_FALSE(ComponentStorage::GetElement<AutoDestroy>(object));
    ComponentStorage::Remove<PoolableSceneObject>(object);
    // Removing the entry does not move the second component into its place.
    EXPECT_FALSE(ComponentStorage::GetElement<PoolableSceneObject>(object.Id()));
}

TEST_F(PoolTest, AutoDestroyWaitsItsDelayOfGameTime) {
    const Handle<SceneObject> object = Spawn(R"({"components": [{"type": "AutoDestroy"}]})");
    // The delay is left at its default, which this brackets: the object lives at 0.35 and is gone
    // by 0.45. The second spent at scale 0 adds nothing.
    RunFor(0.35);
    EXPECT_TRUE(object);
    Time::Get().SetScale(0);
    RunFor(1);
    EXPECT_TRUE(object);
    Time::Get().SetScale(1);
    RunFor(0.1);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace fennick::persistence
