/*
 * Checks components derived from ExtendedBehavior inside a running test engine: delayed and
 * conditional calls, the tracking of instances, records read from JSON, providers that collect
 * components and the router to a global transform. Install registers the foundation types and the
 * two local ones, which is what lets the scene JSON name them. The scheduling tests share one
 * counter, raised by a callback, and move the engine on with Step or RunFor before they look at it
 * again.
 */
#include "engine/core/Time.h"
#include "foundation/FoundationTypes.h"
#include "foundation/behaviors/ComponentProvider.h"
#include "foundation/behaviors/ExtendedBehavior.h"
#include "foundation/behaviors/TransformContext.h"
#include "foundation/records/IncrementData.h"
#include "foundation/records/TweenParameters.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

struct Tower final : ExtendedBehavior<Tower> {
    static void Describe(TypeBuilder<Tower>& type) { type.Field("rise", &Tower::rise).Field("cost", &Tower::cost); }

    ExtendedTweenParameters rise;
    IntIncrement cost;
};

class TowerProvider final : public ComponentProvider<Tower> {
public:
    static void Describe(TypeBuilder<TowerProvider>& type) {
        type.Base<ComponentProvider>().Field("Components", &TowerProvider::_towers);
    }

    const std::vector<Handle<Tower>>& Components() const override { return _towers; }
    void SetComponents(std::vector<Handle<Tower>> components) override { _towers = std::move(components); }

private:
    std::vector<Handle<Tower>> _towers;
};

class BehaviorsTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        RegisterTypes(types);
        types.Add<Tower, TowerProvider>();
    }

    Tower& SpawnTower() { return Spawn("{}").Add<Tower>(); }

    int _calls = 0;
    // The callback holds this fixture's address. GoogleTest builds a new fixture for each test, so
    // the counter starts at 0 every time.
    const Callback _count = [this] { ++_calls; };
};

TEST_F(BehaviorsTest, ADelayedCallWaitsInGameTimeAndAtLeastAFrame) {
    Tower& tower = SpawnTower();
    Time::Get().SetScale(0.5f);
    tower.InvokeAtTime(0, _count);
    // An empty callback must be accepted and change nothing; the count of 1 after the next frame
    // comes from the line before.
    tower.InvokeAtTime(0, {});
    tower.InvokeAtTime(1, _count);
    EXPECT_EQ(_calls, 0);
    Step();
    EXPECT_EQ(_calls, 1);
    // The delay of 1 is in scaled time. At scale 0.5, 1.9 seconds add only 0.95, so the call is
    // still pending; the further 0.2 brings the sum to 1.05.
    RunFor(1.9);
    EXPECT_EQ(_calls, 1);
    RunFor(0.2);
    EXPECT_EQ(_calls, 2);
}

TEST_F(BehaviorsTest, AConditionIsAskedAtOnceAndThenEachFrame) {
    Tower& tower = SpawnTower();
    // A condition that already holds runs the callback inside this very call, yet the handle
    // reports a running routine until the next frame.
    const RoutineHandle atOnce = tower.InvokeAtCondition([] { return true; }, _count);
    EXPECT_EQ(_calls, 1);
    EXPECT_TRUE(atOnce.IsRunning());

    int questions = 0;
    tower.InvokeAtCondition([&] { return ++questions == 3; }, _count);
    Step();
    EXPECT_FALSE(atOnce.IsRunning());
    EXPECT_EQ(_calls, 1);
    // The condition was asked once on registration and once in the first frame. The third
    // question, in the first of these five frames, answers true, and asking stops there, so the
    // count stays at 3.
    Step(5);
    EXPECT_EQ(_calls, 2);
    EXPECT_EQ(questions, 3);
}

TEST_F(BehaviorsTest, AConditionEndsWithItsOwner) {
    Tower& other = SpawnTower();
    // The condition carries an owner of its own, here a different object from the one that waits.
    // Destroying that owner must end the wait without a call, although the waiting Tower is still
    // alive.
    const RoutineHandle waiting = SpawnTower().InvokeAtCondition({&other, [] { return false; }}, _count);
    Destroy(other);
    Step(2);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(_calls, 0);
}

TEST_F(BehaviorsTest, DisablingDropsPendingCallsForGood) {
    Tower& tower = SpawnTower();
    tower.InvokeAtTime(0.1f, _count);
    tower.InvokeAtCondition([] { return Time::Get().Frame() > 3; }, _count);
    // Both calls are pending at this point. Disabling cancels them, and enabling again does not
    // bring them back, even after a run well beyond the 0.1 delay.
    tower.SetEnabled(false);
    tower.SetEnabled(true);
    RunFor(1);
    EXPECT_EQ(_calls, 0);
}

TEST_F(BehaviorsTest, AComponentIsAddedOnce) {
    Tower& tower = SpawnTower();
    tower.GetOrAddComponent<TowerProvider>();
    Handle<TowerProvider> provider;
    // The provider exists by now, so this call must find it, fill the handle and return true. The
    // list of exactly one element shows that no second was added.
    EXPECT_TRUE(tower.TryGetOrAddComponent(provider));
    EXPECT_THAT(tower.Owner().FindAll<TowerProvider>(), ElementsAre(provider));
}

TEST_F(BehaviorsTest, InstancesAreTrackedThroughTheirLives) {
    EXPECT_THROW(Tower::Instance(), InvalidOperationError);
    const Handle first = SpawnTower();
    const Handle second = SpawnTower();
    first->SetEnabled(false);
    // All keeps disabled instances, in order of creation, while Active leaves them out. Instance
    // gives the first of All even when that one is disabled, and throws when there is none.
    EXPECT_THAT(Tower::All(), ElementsAre(first, second));
    EXPECT_THAT(Tower::Active(), ElementsAre(second));
    EXPECT_EQ(&Tower::Instance(), first.Get());

    Destroy(first);
    Step();
    EXPECT_EQ(&Tower::Instance(), second.Get());
}

TEST_F(BehaviorsTest, RecordsKeepTheDefaultsThatDataLeavesOut) {
    const Tower& tower = Spawn(R"({"components": [{"type": "Tower", "cost": {"DefaultValue": 5, "Increment": 2},
                                                   "rise": {"Duration": 3, "Ease": "OutBack"}}]})")
                             .Require<Tower>();
    EXPECT_EQ(tower.rise.Duration, 3);
    EXPECT_EQ(tower.rise.Ease, Ease::OutBack);
    // The data gives no Update, so the field keeps its default instead of being cleared by the
    // load.
    EXPECT_EQ(tower.rise.Update, TweenUpdate::Normal);
    EXPECT_THAT(tower.cost, FieldsAre(5, 2));
    EXPECT_EQ(TypeOf<IntIncrement>().FullName(), "Extensions.Structs.IntIncrement");
}

TEST_F(BehaviorsTest, AProviderFillsOnlyAnEmptyList) {
    SceneObject& wall = Spawn(R"({
        "components": [{"type": "TowerProvider"}, {"type": "TowerProvider", "Components": ["Gate"]}, {"type": "Tower"}],
        "children": [{"name": "Gate", "components": [{"type": "Tower"}]}]})");
    const auto providers = wall.FindAll<TowerProvider>();
    // The first provider names no components and collects from its own object, then from the
    // children. Its Tower is listed after it in the data and is still found. The second names Gate
    // alone, and that list is left as it is.
    EXPECT_THAT(providers[0]->Components(), ElementsAre(wall.Find<Tower>(), wall.Child(0).Find<Tower>()));
    EXPECT_THAT(providers[1]->Components(), ElementsAre(wall.Child(0).Find<Tower>()));
}

TEST_F(BehaviorsTest, TheRouterLeadsToTheLastGlobalProvider) {
    const auto& router =
        Spawn(R"({"components": [{"type": "GlobalTransformContextRouter"}]})").Require<ITransformContextProvider>();
    EXPECT_FALSE(router.Root());

    SceneObject& first = Spawn(R"({"components": [{"type": "GlobalTransformContextProvider"}]})");
    // Without a Root in its data, a provider offers its own transform; the second one names its
    // child instead.
    EXPECT_EQ(router.Root(), &first.GetTransform());
    SceneObject& second = Spawn(R"({"components": [{"type": "GlobalTransformContextProvider", "Root": "Bubbles"}],
                                    "children": [{"name": "Bubbles"}]})");
    Destroy(first);
    Step();
    EXPECT_EQ(router.Root(), &second.Child(0).GetTransform());

    Destroy(second);
    Step();
    EXPECT_FALSE(router.Root());
}

} // namespace
} // namespace fennick
