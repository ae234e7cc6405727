/*
 * Takes scene, asset and plain singletons through creation, scene changes, destruction and an
 * engine restart. Install registers the types so that scene and asset data can name them. Referee
 * writes its lifecycle calls to one shared log, so a test can compare both which calls came and in
 * what order. Most destructions and scene loads are followed by Step, and the handles and
 * instances are looked at after it.
 */
#include "foundation/singletons/Singleton.h"

#include "foundation/singletons/AssetSingleton.h"
#include "foundation/singletons/SceneSingleton.h"
#include "support/EngineTest.h"

namespace fennick::foundation {
namespace {

using namespace testing;

struct Referee final : SceneSingleton<Referee> {
    // The namespace shows up in the error text as "[Test.Match.Referee]".
    static void Describe(TypeBuilder<Referee>& type) { type.Namespace("Test.Match"); }

    void InitializeOverride() override { *steps += "initialize "; }
    void AwakeOverride() override { *steps += "awake "; }
    void OnDestroyOverride() override { *steps += "destroy "; }

    // Shared by all referees. Tests that compare the whole log count on it being empty when they
    // begin, or clear it first.
    static inline Static<std::string> steps;
};

struct Whistle final : Component {};
struct Rules final : AssetSingleton<Rules> {};
struct Pitch final : DataAsset {};

struct Score final : Singleton<Score> {
    int goals = 0;
};

class SingletonTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        types.Add<Referee, Whistle, SceneSingleton<Referee>, Rules, Pitch, Score>();
    }

    Handle<Referee> SpawnReferee(bool keepAlive = true) {
        // The doubled braces are fmt escapes for single ones, and the bool prints as true or
        // false, which is valid JSON.
        return Spawn(fmt::format(R"({{"components": [{{"type": "Referee", "_keepAlive": {}}}]}})", keepAlive))
            .Find<Referee>();
    }

    void ReplaceScene(std::string_view scene = "Empty") {
        World::Get().LoadAsync(scene, LoadMode::Replace);
        // The load is asynchronous, so it gets ten frames to finish before the caller looks at the
        // result.
        Step(10);
    }
};

TEST_F(SingletonTest, TheLastCreatedWinsAndTheSearchNeverRegisters) {
    const Handle<Referee> first = SpawnReferee();
    const Handle<Referee> second = SpawnReferee();
    const Handle<Referee> third = SpawnReferee();
    // Destroying one that is not the registered instance must leave the registration of the third
    // alone.
    Destroy(second);
    Step();
    EXPECT_EQ(&Referee::Instance(), third.Get());

    Destroy(third);
    Step();
    EXPECT_EQ(&Referee::Instance(), first.Get());
    // Instance found the first by searching, but did not register it, so InstanceExists still says
    // no.
    EXPECT_FALSE(Referee::InstanceExists());

    // There is none to find now, so a destruction that searched would log an exception.
    Destroy(first);
    Step();
    EXPECT_THAT([] { Referee::Instance(); },
                ThrowsWith<NullReferenceError>("[Test.Match.Referee] Instance not found!"));
}

TEST_F(SingletonTest, InitializingWithAnotherDestroysTheCaller) {
    const Handle<Referee> other = SpawnReferee(false);
    const Handle<Referee> caller = SpawnReferee();
    // Drops what the two spawns logged, so that the final comparison covers Initialize and the
    // destruction alone.
    Referee::steps->clear();
    caller->Initialize(other);
    Step();
    EXPECT_FALSE(caller);
    EXPECT_EQ(&Referee::Instance(), other.Get());
    // It was spawned with _keepAlive false, yet it ends up below the container.
    EXPECT_EQ(other->Owner().Parent()->Name(), "Singletons");
    EXPECT_EQ(*Referee::steps, "initialize destroy ");
}

TEST_F(SingletonTest, OnlyAKeptOneOutlivesItsSceneUnderTheScenesOwnContainer) {
    WriteAsset("Match", R"({"objects": [
        {"name": "Stand", "position": [1, 2, 3], "children": [{"name": "Kept", "components": [{"type": "Referee"}]}]},
        {"name": "Singletons", "position": [5, 0, 0], "children": [{"name": "Box"}]}]})");
    ReplaceScene("Match");
    EXPECT_EQ(*Referee::steps, "initialize awake ");
    const Handle<Referee> kept = Referee::Instance();
    const Handle<Referee> passing = SpawnReferee(false);
    ReplaceScene();

    EXPECT_FALSE(passing);
    EXPECT_EQ(kept->Owner().Label(), "Singletons/Kept");
    // Position is in world space. The container stands at x 5, so moving the object below it must
    // make up for that offset or it would jump to another place.
    EXPECT_THAT(kept->GetTransform().Position(), IsNear(Vector3(1, 2, 3)));
    // "Box" is already there and is reused, the first "New" is created and the second finds it.
    // With "Kept" that makes three children.
    for (const char* name : {"Box", "New", "New"}) {
        EXPECT_EQ(SingletonUtility::GetOrCreateSingletonChildObject(name).Owner().Name(), name);
    }
    EXPECT_EQ(kept->Owner().Parent()->ChildCount(), 3);
}

TEST_F(SingletonTest, OneThatStandsOnTheContainerItselfIsInitializedAndKept) {
    // The referee's own object bears the container's name, so there is no other object to move it
    // under.
    const Handle<Referee> kept =
        Spawn(R"({"name": "Singletons", "components": [{"type": "Referee"}]})").Find<Referee>();
    ReplaceScene();
    EXPECT_EQ(*Referee::steps, "initialize awake ");
    EXPECT_TRUE(kept);
}

TEST_F(SingletonTest, ItTakesItsHolderAlongOnlyWhenThatHoldsNothingElse) {
    const std::array<Handle<SceneObject>, 3> holders = {SpawnReferee()->Owner(), SpawnReferee()->Owner(),
                                                        SpawnReferee()->Owner()};
    holders[1]->Add<Whistle>();
    // An inactive child still counts as something the holder holds, so this holder has to stay.
    holders[2]->CreateChild("Child").SetActive(false);
    for (const auto& holder : holders) {
        Destroy(holder->Find<Referee>());
    }
    Step();
    EXPECT_THAT(holders, ElementsAre(IsFalse(), IsTrue(), IsTrue()));
}

TEST_F(SingletonTest, TheFactoryCachesByTypeUntilTheAssetIsGone) {
    using Factory = AssetFactory<Pitch>;
    WriteAsset("Rules", R"({"type": "Rules"})");
    // At this point "Grass" has no file and "Rules" holds another type. Both end in the same
    // error.
    for (const char* path : {"Grass", "Rules"}) {
        EXPECT_THAT([&] { Factory::CreateAndLoad(TypeOf<Pitch>(), path); },
                    ThrowsWith<DataError>("Name Pitch is taken!"));
    }
    WriteAsset("Grass", R"({"type": "Pitch"})");
    WriteAsset("Sand", R"({"type": "Pitch"})");
    Pitch& grass = Factory::CreateAndLoad(TypeOf<Pitch>(), "Grass");
    // The cache goes by type alone: asking for "Sand" returns "Grass" as long as that is loaded.
    EXPECT_EQ(&Factory::CreateAndLoad(TypeOf<Pitch>(), "Sand"), &grass);
    Assets::Get().Unload(grass);
    EXPECT_EQ(Factory::CreateAndLoad(TypeOf<Pitch>(), "Sand").Name(), "Sand");
}

TEST_F(SingletonTest, AnAssetSingletonLoadsByItsNameAndOnlyItCanUnregisterItself) {
    WriteAsset("Rules", R"({"type": "Rules"})");
    EXPECT_FALSE(Rules::InstanceExists());
    // The created asset is not the singleton's instance, so its Unregister must not leave the type
    // without one.
    Assets::Get().Create<Rules>().Unregister();
    EXPECT_TRUE(Rules::InstanceExists());
    Rules::Instance().Unregister();
    EXPECT_FALSE(Rules::InstanceExists());
    // Instance loads the asset again after it was unregistered, and once more on the next line
    // after it was unloaded.
    Assets::Get().Unload(Rules::Instance());
    EXPECT_EQ(Rules::Instance().Path(), "Rules");
}

TEST_F(SingletonTest, PlainSingletonsAreMadeOncePerRun) {
    Score::Instance().goals = 2;
    EXPECT_EQ(Score::Instance().goals, 2);
    // A factory that throws leaves nothing stored, so the next call runs its own factory.
    EXPECT_THROW(SingletonUtility::GetInstance<int>([]() -> std::shared_ptr<int> { throw DataError(""); }), DataError);
    // A null result is stored like any other, which is why makeSeven isn't asked until the restart
    // clears the store.
    EXPECT_EQ(SingletonUtility::GetInstance<int>([] { return nullptr; }), nullptr);
    const auto makeSeven = [] { return std::make_shared<int>(7); };
    EXPECT_EQ(SingletonUtility::GetInstance<int>(makeSeven), nullptr);

    Restart();
    EXPECT_EQ(Score::Instance().goals, 0);
    EXPECT_THAT(SingletonUtility::GetInstance<int>(makeSeven), Pointee(7));
    // Install also registers SceneSingleton<Referee> itself, Whistle and Pitch, and none of them
    // may be listed.
    EXPECT_THAT(SingletonAttribute::GetListOfSingletonClassNames(), ElementsAre("Referee", "Rules", "Score"));
}

} // namespace
} // namespace fennick::foundation
