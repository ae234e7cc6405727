/*
 * Loads scenes into a running world, both at once and over several frames, and checks what is
 * there before, during and after. The fixture writes a project with two scenes, Loading and Game,
 * and the tests start from one of them. Resident enters itself in a static when created and clears
 * it when destroyed, so that entry shows in which order an old and a new scene were handled.
 */
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace testing;

/// Registers itself the way the game's scene-wide objects do.
class Resident final : public Component {
public:
    static void Describe(TypeBuilder<Resident>& type) { type.Field("neighbour", &Resident::neighbour); }

    static inline Static<Handle<Resident>> instance;
    Handle<SceneObject> neighbour;

private:
    void OnCreate() override { *instance = this; }

    // Clears the entry whoever holds it, so a new scene created before the old one is destroyed
    // would lose its own. The object made here must not outlive the scene that is going.
    void OnDestroy() override {
        *instance = {};
        World::Get().Create("Last words").Add<Resident>();
    }
};

class WorldTest : public EngineTest {
protected:
    void Configure(EngineOptions&) override {
        // The order of the scenes gives their build index, so Game has 1, and Loading is where the
        // engine starts when no scene is named.
        WriteAsset("Project", R"({"scenes": ["Scenes/Loading", "Scenes/Game"], "layers": ["Default", "Ground"]})");
        WriteAsset("Scenes/Loading", R"({"objects": [{"name": "Bar"}]})");
        // A refers to B, which comes later in the file, so references can be resolved only once
        // the objects are there.
        WriteAsset("Scenes/Game", R"({"objects": [
            {"name": "A", "components": [{"type": "Resident", "neighbour": "../B"}]},
            {"name": "B", "layer": "Ground", "components": [{"type": "Idle"}, {"type": "Idle"}]}]})");
    }

    void Install(Engine&, TypeRegistry& types) override { types.Add<Resident, Idle>(); }

    // Twelve frames are the most a load may take in these tests.
    void Finish(const std::shared_ptr<const SceneLoad>& load) {
        Step(12);
        ASSERT_TRUE(load->IsDone());
    }

    // Install may name this class above its declaration, because member function bodies see the
    // whole class.
    class Idle final : public Component {};
};

TEST_F(WorldTest, AnAddedSceneArrivesWholeAfterRisingProgress) {
    Restart("");
    World& world = World::Get();
    const auto load = world.LoadAsync("Game", LoadMode::Add);
    std::vector<float> progress;
    // The second condition stops the loop if the load does not finish.
    while (!load->IsDone() && progress.size() < 20) {
        EXPECT_FALSE(world.FindRoot("A"));
        progress.push_back(load->Progress());
        Step();
    }
    EXPECT_GE(progress.size(), 3U);
    // Looks for a neighbouring pair where the first value is greater or equal. Finding none means
    // that progress rose in each frame.
    EXPECT_EQ(std::ranges::adjacent_find(progress, std::greater_equal()), progress.end());
    EXPECT_EQ(load->Progress(), 1);

    Scene& game = load->Result();
    EXPECT_EQ(game.BuildIndex(), 1);
    EXPECT_EQ((*Resident::instance)->neighbour->Layer(), LayerNamed("Ground"));
    // Adding a scene does not make it the active one, and new objects go to the active scene.
    EXPECT_EQ(world.Create("Early").GetScene()->Name(), "Loading");
    world.SetActiveScene(game);
    EXPECT_EQ(world.Create("Late").GetScene(), world.FindScene("Game"));
}

TEST_F(WorldTest, ReplacingDestroysTheOldSceneFirstAndSparesWhatIsKept) {
    Restart("Game");
    World& world = World::Get();
    const Handle<Resident> old = *Resident::instance;
    const Handle kept = old->Owner().CreateChild("Kept");
    world.KeepAcrossLoads(*kept);
    Finish(world.LoadAsync("Game", LoadMode::Replace));

    EXPECT_FALSE(old);
    EXPECT_TRUE(*Resident::instance);
    EXPECT_FALSE(world.FindRoot("Last words"));
    // Kept began as a child of the old Resident's object. It can be found as a root now, so
    // keeping it took it out of the hierarchy that was destroyed.
    EXPECT_EQ(world.FindRoot("Kept"), kept);
    EXPECT_THAT(world.Scenes(), ElementsAre(Handle(world.ActiveScene())));
}

TEST_F(WorldTest, ASceneKnowsWhenItWasLoaded) {
    Restart("Game");
    RunFor(0.5);
    const double requested = Time::Get().Now();
    Finish(World::Get().LoadAsync("Game", LoadMode::Replace));
    const double loadedAt = World::Get().ActiveScene().LoadedAt();
    EXPECT_GE(loadedAt, requested);
    EXPECT_LT(loadedAt, Time::Get().Now());
}

TEST_F(WorldTest, AFailedLoadIsReportedAndLeavesTheSceneAsItWas) {
    Restart("Game");
    WriteAsset("Broken", R"({"objects": [{"components": [{"type": "Resident", "neighbour": "/Nobody"}]}]})");
    EXPECT_TRUE(World::Get().CanLoad("Loading"));
    // Project is an asset that exists but is no scene, so existing is not enough.
    EXPECT_FALSE(World::Get().CanLoad("Missing") || World::Get().CanLoad("Project"));
    for (const char* scene : {"Broken", "Missing"}) {
        // Replace would remove the running scene, yet A is still found below: the old scene stays
        // until the new one is known to be good.
        const auto load = World::Get().LoadAsync(scene, LoadMode::Replace);
        Finish(load);
        EXPECT_THROW(load->Result(), DataError);
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(scene)));
        EXPECT_TRUE(World::Get().FindRoot("A"));
    }
}

TEST_F(WorldTest, AListenerThatThrowsDoesNotFailTheLoad) {
    const auto load =
        World::Get().LoadAsync("Loading", LoadMode::Add, [](Scene&) { throw std::runtime_error("Ouch"); });
    Finish(load);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Ouch")));
    EXPECT_EQ(load->Result().Name(), "Loading");
}

// From a root object, "../B" reaches a sibling, but ".." and "/" alone stop at the scene itself,
// which a handle to an object cannot hold.
TEST_F(WorldTest, TheTopOfASceneIsNoObjectToReferTo) {
    for (const auto& [scene, path] : {std::pair("Top", "/"), {"Above", ".."}}) {
        WriteAsset(
            scene,
            fmt::format(R"({{"objects": [{{"components": [{{"type": "Resident", "neighbour": "{}"}}]}}]}})", path));
        EXPECT_THAT([&] { World::Get().Load(scene); }, ThrowsWith<DataError>("expected the path of an object"));
    }
}

} // namespace
} // namespace fennick
