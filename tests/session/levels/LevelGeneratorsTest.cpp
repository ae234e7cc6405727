/*
 * Builds levels from small JSON assets and checks what the generators leave in the world. The
 * runner tests lay segments end to end along z, then move a focus point and step frames to see the
 * track grow ahead, lose its tail and close with a finish. Other tests cover levels copied from a
 * template and the extensions a level applies to fog, sky, background, look and colours. The last
 * fixture runs the same track from a scene file, with the level manager starting the build. Assets
 * have to be written before the level that names them is loaded.
 */
#include "session/levels/LevelGenerators.h"
#include "session/levels/LegacyRunnerLevelGenerator.h"
#include "session/levels/LevelExtensions.h"
#include "session/levels/LevelManager.h"

#include "../SessionFixture.h"
#include "engine/data/Assets.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Environment.h"
#include "events/channel/EventManager.h"
#include "presentation/visual/VisualManager.h"

namespace fennick::session {
namespace {

using namespace testing;
using events::EventManager;
using events::GameStatesEM;
using events::MainEnumEvent;

class LevelGeneratorsTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // A segment's length along the track is the third number of its size. None of these names
        // a "_point", so such a segment, laid as the finish, reports its own object as the finish
        // point, not its child "Point".
        for (const auto& [name, length] : std::vector<std::pair<std::string, int>>{
                 {"Start", 10}, {"A", 10}, {"B", 20}, {"C", 30}, {"Finish", 10}, {"Twenty", 20}}) {
            WriteAsset("Segments/" + name,
                       fmt::format(R"({{"name": "{}", "components": [{{"type": "GameElement", "_size": [10, 20, {}]}}],
                                       "children": [{{"name": "Point"}}]}})",
                                   name, length));
        }
        // The finish marks its crossing with a point of its own.
        WriteAsset("Segments/Finish", R"({"name": "Finish", "children": [{"name": "Line"}],
            "components": [{"type": "GameElement", "_size": [10, 20, 10], "_point": "Line"}]})");
    }

    // The segments are pasted in as raw JSON, so a test can leave out a list or add "RandomOrder"
    // to produce the case it needs.
    void WriteRunner(std::string_view name, float distance, std::string_view segments) {
        WriteAsset(fmt::format("Levels/{}", name),
                   fmt::format(R"({{"type": "LegacyRunnerLevelData", "_distance": {}, "_segments": {}}})", distance,
                               segments));
    }

    static Asset<LevelDataBase> Level(std::string_view name) {
        return Assets::Get().Load<LevelDataBase>(fmt::format("Levels/{}", name));
    }

    /// A started game, a focus point at the origin and a runner generator laying under "Track".
    LegacyRunnerLevelGenerator& SpawnRunner(std::string_view fields = "") {
        Spawn(R"({"name": "Game", "components": [{"type": "GameLogic"}],
                  "children": [{"name": "States", "components": [{"type": "GameStateHandler"}]}]})");
        _focus = Spawn(R"({"name": "Focus", "components": [{"type": "LevelFocusPoint", "_keepAlive": false}]})");
        SceneObject& runner = Spawn(fmt::format(R"({{"name": "Runner", "children": [{{"name": "Track"}}],
            "components": [{{"type": "LegacyRunnerLevelGenerator", "_parent": "Track"{}}}]}})",
                                                fields));
        // Listening starts before any Generate, so the point announced while a track is being laid
        // is caught too. An empty handle, sent when the track is cleaned up, is noted as "none".
        EventManager::Add<Handle<Transform>>(MainEnumEvent::SetFinishPoint,
                                             {&runner, [this](const Handle<Transform>& point) {
                                                  _finishPoints.push_back(point ? point->Owner().Name() : "none");
                                              }});
        return runner.Require<LegacyRunnerLevelGenerator>();
    }

    // Gives name and z of each segment in track order. The z is that of the segment's middle, not
    // its start. The parent is checked on the way, so each use also proves that the segments went
    // under "Track".
    static std::vector<std::pair<std::string, float>> Track(const LegacyRunnerLevelGenerator& runner) {
        std::vector<std::pair<std::string, float>> track;
        for (const Handle<LevelSegmentBase>& segment : runner.SegmentsInGame()) {
            track.emplace_back(segment->Owner().Name(), segment->GetTransform().Position().z);
            EXPECT_EQ(segment->Owner().Parent()->Name(), "Track");
        }
        return track;
    }

    // Needs SpawnRunner first, which fills the handle.
    void MoveFocus(float z) { _focus->GetTransform().SetPosition({0, 0, z}); }

    Handle<SceneObject> _focus;
    std::vector<std::string> _finishPoints;
};

TEST_F(LevelGeneratorsTest, InTheirOrderTheWholeTrackIsLaidAtOnceAndGrowsNoMore) {
    LegacyRunnerLevelGenerator& runner = SpawnRunner();
    WriteRunner("Ordered", 1000, R"({"RandomOrder": false, "_startSegments": ["Segments/Start"],
        "_intermediateSegments": ["Segments/A", "Segments/B", "Segments/C"], "_finishSegments": ["Segments/Finish"]})");
    runner.Generate(Level("Ordered"));
    // Each middle lies half a length past the end before it. Start spans -5 to 5, so A of length
    // 10 sits at 10 and ends at 15, B of 20 sits at 25 and ends at 35, C of 30 sits at 50 and ends
    // at 65, and the finish sits at 70. The distance of 1000 has no say here.
    const auto laid = ElementsAre(Pair("Start", 0), Pair("A", 10), Pair("B", 25), Pair("C", 50), Pair("Finish", 70));
    EXPECT_THAT(Track(runner), laid);
    EXPECT_THAT(_finishPoints, ElementsAre("Line"));
    EXPECT_EQ(runner.FinishPoint()->Owner().Name(), "Line");

    EventManager::Invoke(GameStatesEM::StartGame);
    MoveFocus(40);
    // With the game on and the focus moved, a track in random order could grow; this one has its
    // finish already and stays as it was.
    Step(5);
    EXPECT_THAT(Track(runner), laid);
}

TEST_F(LevelGeneratorsTest, InRandomOrderTheFinishComesOnceTheTrackIsLongEnough) {
    LegacyRunnerLevelGenerator& runner = SpawnRunner();
    WriteRunner("Random", 50, R"({"_startSegments": ["Segments/Twenty"], "_intermediateSegments": ["Segments/Twenty"],
        "_finishSegments": ["Segments/Twenty"]})");
    runner.Generate(Level("Random"));
    // The ends come at 10, 30 and 50. Only 50 reaches the distance of 50, so the finish follows
    // there, centred at 60. Fewer steps are used than the create distance would allow, as the
    // finish ends the laying.
    EXPECT_THAT(Track(runner), ElementsAre(Pair(_, 0), Pair(_, 20), Pair(_, 40), Pair(_, 60)));
    EXPECT_THAT(_finishPoints, ElementsAre("Twenty"));
}

TEST_F(LevelGeneratorsTest, WhileTheGameIsOnTheTrackFollowsTheFocusPointUpToTheFinish) {
    LegacyRunnerLevelGenerator& runner = SpawnRunner();
    WriteRunner("Long", 200, R"({"_startSegments": ["Segments/Start"], "_intermediateSegments": ["Segments/Twenty"],
        "_finishSegments": ["Segments/Finish"]})");
    // The steps of 10 count segments and not lengths: five segments of 20 follow the start, so the
    // track ends at 105, well past the create distance.
    runner.Generate(Level("Long"));
    // Five steps of 10 reach the create distance of 50.
    EXPECT_THAT(Track(runner),
                ElementsAre(Pair("Start", 0), Pair(_, 15), Pair(_, 35), Pair(_, 55), Pair(_, 75), Pair(_, 95)));
    MoveFocus(60);
    Step(3);
    EXPECT_EQ(Track(runner).size(), 6U) << "nothing moves before the game starts";

    EventManager::Invoke(GameStatesEM::StartGame);
    Step();
    // One frame does both jobs. A segment is added at 115, and the start, 60 behind the focus, is
    // dropped, while the one at 15, 45 behind, is kept.
    EXPECT_THAT(Track(runner),
                ElementsAre(Pair(_, 15), Pair(_, 35), Pair(_, 55), Pair(_, 75), Pair(_, 95), Pair(_, 115)));
    MoveFocus(200);
    // Twenty frames are more than enough for the four segments and the finish that are still to
    // come, at one a frame.
    Step(20);
    // The end reached 205 after the segment at 195, past the distance less 1, so the finish followed.
    EXPECT_THAT(Track(runner), ElementsAre(Pair(_, 155), Pair(_, 175), Pair(_, 195), Pair("Finish", 210)));
    EXPECT_THAT(_finishPoints, ElementsAre("Line"));

    runner.CleanUp();
    // The children are counted after a step, so that objects whose removal waits for the frame to
    // pass are gone as well.
    Step();
    EXPECT_THAT(runner.SegmentsInGame(), IsEmpty());
    EXPECT_FALSE(runner.FinishPoint());
    // Listeners are told that the finish point is gone, and do not have to find out from a dead
    // handle.
    EXPECT_THAT(_finishPoints, ElementsAre("Line", "none"));
    EXPECT_EQ(World::Get().FindRoot("Runner")->FindChild("Track")->ChildCount(), 0);
}

TEST_F(LevelGeneratorsTest, AGrowingTrackLaysOneSegmentAFrameAndFinishesWithinOneOfTheDistance) {
    // A create distance of one step lays a single segment after the start; the rest comes frame by frame.
    LegacyRunnerLevelGenerator& runner = SpawnRunner(R"(, "_createDistance": 10)");
    WriteRunner("Short", 46, R"({"_startSegments": ["Segments/Start"], "_intermediateSegments": ["Segments/Twenty"],
        "_finishSegments": ["Segments/Finish"]})");
    runner.Generate(Level("Short"));
    EXPECT_THAT(Track(runner), ElementsAre(Pair("Start", 0), Pair("Twenty", 15)));

    EventManager::Invoke(GameStatesEM::StartGame);
    MoveFocus(30);
    Step();
    // The end was at 25, short of 45, so an ordinary segment is laid and no finish is announced
    // yet.
    EXPECT_THAT(Track(runner), ElementsAre(Pair("Start", 0), Pair("Twenty", 15), Pair("Twenty", 35)));
    EXPECT_THAT(_finishPoints, IsEmpty());
    Step();
    // The end at 45 lies 1 short of the distance, which is close enough for the finish.
    EXPECT_THAT(Track(runner),
                ElementsAre(Pair("Start", 0), Pair("Twenty", 15), Pair("Twenty", 35), Pair("Finish", 50)));
    EXPECT_THAT(_finishPoints, ElementsAre("Line"));
}

TEST_F(LevelGeneratorsTest, ASegmentIsDrawnAsABoxRoundItsMiddle) {
    Spawn(R"({"position": [0, 0, 5], "components": [{"type": "GameElement", "_size": [2, 4, 6],
                                                    "_gizmosColor": "#00ff00"}]})");
    Step();
    EXPECT_THAT(DebugDraw::Get().Marks(), IsEmpty()) << "only while the debug drawing is shown";
    DebugDraw::Get().SetShown(true);
    Step();
    ASSERT_EQ(DebugDraw::Get().Marks().size(), 1U);
    const DebugDraw::Mark& box = DebugDraw::Get().Marks()[0];
    EXPECT_EQ(box.kind, DebugDraw::Kind::WireBox);
    // Half the size lies on either side of the position: z runs from 5 - 3 to 5 + 3, y from -2 to
    // 2 and x from -1 to 1.
    EXPECT_EQ(box.from, Vector3(-1, -2, 2));
    EXPECT_EQ(box.to, Vector3(1, 2, 8));
    EXPECT_EQ(box.color, Color(0, 1, 0, 1));
}

TEST_F(LevelGeneratorsTest, ALevelThatCannotBeLaidIsAClearErrorAndLaysNothing) {
    const std::string start = R"("_startSegments": ["Segments/Start"])";
    const std::string middle = R"("_intermediateSegments": ["Segments/A"])";
    const std::string finish = R"("_finishSegments": ["Segments/Finish"])";
    struct Case {
        std::string step;
        std::string segments;
        std::string error;
    };
    // The first case breaks the generator itself through its "_step"; the others leave one list
    // out of the level. The start, finish and intermediate lists are all needed while the order is
    // random, which is what a level gets when it says nothing.
    const std::vector<Case> cases = {
        {", \"_step\": 0", fmt::format("{{{}, {}, {}}}", start, middle, finish), "must be above 0"},
        {"", fmt::format("{{{}, {}}}", middle, finish), "has no start segments"},
        {"", fmt::format("{{{}, {}}}", start, middle), "has no finish segments"},
        {"", fmt::format("{{{}, {}}}", start, finish), "has no intermediate segments"},
    };
    for (const Case& each : cases) {
        // A fresh world for each case leaves a single runner to be found after the loop.
        Restart();
        LegacyRunnerLevelGenerator& runner = SpawnRunner(each.step);
        WriteRunner("Faulty", 50, each.segments);
        EXPECT_THAT([&] { runner.Generate(Level("Faulty")); }, ThrowsWith<std::invalid_argument>(each.error));
        // The lists are checked before anything is laid, so a refusal leaves no half-built track
        // behind.
        EXPECT_THAT(runner.SegmentsInGame(), IsEmpty());
    }
    // Without a random order, no intermediate segment is needed.
    WriteRunner("Short", 50, fmt::format(R"({{"RandomOrder": false, {}, {}}})", start, finish));
    // The runner of the last case is used again. It was spawned without extra fields, so its step
    // is a usable one, and its earlier refusal does not keep it from building.
    LegacyRunnerLevelGenerator& runner =
        World::Get().Find<LegacyRunnerLevelGenerator>()->Owner().Require<LegacyRunnerLevelGenerator>();
    runner.Generate(Level("Short"));
    EXPECT_THAT(Track(runner), ElementsAre(Pair("Start", 0), Pair("Finish", 10)));
    // An empty asset is refused with the same error as a level of the wrong type.
    EXPECT_THAT([&] { runner.Generate({}); }, ThrowsWith<InvalidOperationError>("This level has a different type!"));
}

TEST_F(LevelGeneratorsTest, ATemplateLevelIsCopiedWholeAndRefusedByARunnerGenerator) {
    WriteAsset("Templates/Arena", R"({"name": "Arena", "children": [{"name": "Floor"}]})");
    WriteAsset("Levels/Arena", R"({"type": "TemplateLevelData", "Template": "Templates/Arena"})");
    WriteAsset("Levels/Run", R"({"type": "RunnerLevelData"})");
    Spawn(R"({"name": "Manager", "components": [{"type": "LevelManager", "Generators": ["Simple", "Runner"]}],
              "children": [{"name": "Simple", "components": [{"type": "SimpleLevelGenerator"}]},
                           {"name": "Runner", "components": [{"type": "RunnerLevelGenerator"}]}]})");
    // The manager asks its generators in the listed order. The simple one has already copied the
    // template when the runner refuses, so the error reaches the caller with "Arena" standing in
    // the world.
    EXPECT_THAT([] { LevelManager::Generate(Level("Arena")); },
                ThrowsWith<InvalidOperationError>("This level has a different type!"));
    ASSERT_TRUE(World::Get().FindRoot("Arena"));
    EXPECT_TRUE(World::Get().FindRoot("Arena")->FindChild("Floor"));

    // The copy belongs to the generator that made it, and its clean-up takes the whole of it away.
    World::Get().FindRoot("Manager")->FindChild("Simple")->Require<SimpleLevelGenerator>().CleanUp();
    Step();
    EXPECT_FALSE(World::Get().FindRoot("Arena"));
}

TEST_F(LevelGeneratorsTest, EachLevelClearsTheLastLevelsExtensionsAndAppliesItsOwn) {
    WriteAsset("Templates/Hills", R"({"name": "Hills"})");
    WriteAsset("Templates/Dunes", R"({"name": "Dunes"})");
    WriteAsset("Skies/Dusk", R"({"type": "SkyMaterial"})");
    // The null entry must be passed over without stopping the level.
    WriteAsset("Levels/Misty", R"({"type": "RunnerLevelData", "AdditionsData": [
        {"ExtensionData": {"type": "FogLevelExtension", "_enable": true, "_color": "#808080",
                           "_startDistance": 5, "_endDistance": 40}},
        {"ExtensionData": {"type": "BackgroundLevelExtension", "_template": "Templates/Hills"}},
        {"ExtensionData": null}]})");
    WriteAsset("Levels/Foggy", R"({"type": "RunnerLevelData", "AdditionsData": [
        {"ExtensionData": {"type": "FogLevelExtension", "_enable": true, "_color": "#ff0000",
                           "_startDistance": 10, "_endDistance": 80}},
        {"ExtensionData": {"type": "BackgroundLevelExtension", "_template": "Templates/Dunes"}},
        {"ExtensionData": {"type": "SkyboxLevelExtension", "_material": "Skies/Dusk"}}]})");
    WriteAsset("Levels/Plain", R"({"type": "RunnerLevelData"})");
    LevelGeneratorBase& generator =
        Spawn(R"({"name": "Runner", "components": [{"type": "RunnerLevelGenerator"}]})").Require<LevelGeneratorBase>();
    // The names come out in this fixed order, whatever order the backgrounds were spawned in.
    const auto roots = [] {
        std::vector<std::string> names;
        for (const char* name : {"Hills", "Dunes"}) {
            if (World::Get().FindRoot(name)) {
                names.emplace_back(name);
            }
        }
        return names;
    };
    // A reference to the live settings, so the checks below see what each new level has changed.
    const Fog& fog = Environment::Get().fog;

    generator.Generate(Level("Misty"));
    EXPECT_TRUE(fog.isEnabled);
    EXPECT_EQ(fog.endDistance, 40);
    EXPECT_THAT(roots(), ElementsAre("Hills"));

    generator.Generate(Level("Foggy"));
    // The old background may stay until the frame has passed, so the roots are counted only after
    // a step.
    Step();
    EXPECT_EQ(fog.color, Color(1, 0, 0, 1));
    EXPECT_EQ(fog.startDistance, 10);
    EXPECT_EQ(fog.endDistance, 80);
    EXPECT_EQ(Environment::Get().sky->Path(), "Skies/Dusk");
    EXPECT_THAT(roots(), ElementsAre("Dunes"));

    generator.CleanUp();
    Step();
    EXPECT_THAT(roots(), ElementsAre("Dunes")) << "a clean-up leaves the extensions alone";

    // A level without extensions still clears those of the last one. That takes the background
    // away, but the fog and sky are plain settings that nobody puts back, so they keep the values
    // of "Foggy".
    generator.Generate(Level("Plain"));
    Step();
    EXPECT_THAT(roots(), IsEmpty());
    EXPECT_EQ(fog.endDistance, 80);
    EXPECT_EQ(Environment::Get().sky->Path(), "Skies/Dusk");
}

TEST_F(LevelGeneratorsTest, ALevelPutsOnItsLookAndALookTheGameDoesNotUseIsRefused) {
    // The asset for Storm exists too. Its refusal below therefore comes from the config's list,
    // which names only Day and Night, and not from a missing asset.
    for (const char* look : {"Day", "Night", "Storm"}) {
        WriteAsset(fmt::format("Looks/{}", look), R"({"type": "VisualData"})");
    }
    WriteAsset("Configs/VisualConfig", R"({"type": "VisualConfig", "_allVisualVatiantsInGame": ["Looks/Day",
        "Looks/Night"], "_selectedFromStart": "Looks/Day"})");
    for (const char* look : {"Night", "Storm"}) {
        WriteAsset(fmt::format("Levels/{}", look), fmt::format(R"({{"type": "RunnerLevelData", "AdditionsData": [
                       {{"ExtensionData": {{"type": "VisualLevelExtension", "_targetVisual": "Looks/{}"}}}}]}})",
                                                               look));
    }
    LevelGeneratorBase& generator =
        Spawn(R"({"name": "Runner", "components": [{"type": "RunnerLevelGenerator"}]})").Require<LevelGeneratorBase>();
    generator.Generate(Level("Night"));
    EXPECT_EQ(presentation::VisualManager::SelectedVisual()->Name(), "Night");
    EXPECT_THROW(generator.Generate(Level("Storm")), std::invalid_argument);
    // The look is checked before it is selected, so a refused one leaves the current look on.
    EXPECT_EQ(presentation::VisualManager::SelectedVisual()->Name(), "Night");
}

// Here the colours come from a component on the spawned level, with no generator involved. They
// are shown only while that component is there and active, whereas the fog distances are written
// once and stay.
TEST_F(LevelGeneratorsTest, ASpawnedLevelShowsItsColoursWhileItIsThereEvenWhenTheNextComesFirst) {
    const auto city = [](std::string_view fog) {
        return fmt::format(R"({{"components": [{{"type": "LevelLook", "AdditionsData": [
            {{"ExtensionData": {{"type": "EnvironmentLevelExtension", "_colors": {{"fog": "{}"}}}}}},
            {{"ExtensionData": {{"type": "FogLevelExtension", "_enable": true, "_endDistance": 90}}}}]}}]}})",
                           fog);
    };
    const Environment& environment = Environment::Get();
    const auto shownFog = [&] { return environment.ShownColors().fog; };

    SceneObject& harbour = Spawn(city("#0000ff"));
    EXPECT_EQ(shownFog(), Color(0, 0, 1));
    EXPECT_EQ(environment.fog.endDistance, 90);

    // The game spawns the next city before it takes the last one away.
    SceneObject& desert = Spawn(city("#ffff00"));
    // The older level goes last. Its leaving may take back only its own colours; if it reset
    // whatever is shown, the desert's yellow fog would vanish with it.
    Destroy(harbour);
    Step();
    EXPECT_EQ(shownFog(), Color(1, 1, 0));

    desert.SetActive(false);
    // With no active level left, the colours fall back to their defaults.
    EXPECT_EQ(environment.ShownColors(), PlaceColors());
    EXPECT_TRUE(environment.fog.isEnabled) << "the fog stays as the last level set it";
    desert.SetActive(true);
    EXPECT_EQ(shownFog(), Color(1, 1, 0));
}

} // namespace
} // namespace fennick::session

namespace fennick::session {
namespace {

/// A scene that lays a runner track from data alone: the level manager builds the saved level when the game
/// session restarts, and the track follows the focus point once the game is on.
class RunnerSceneTest : public SessionFixture {
protected:
    // The assets are written during configuration, so they are in place before the scene is
    // loaded. The tutorial list is empty, which makes "Road" the level for a new save, whose index
    // is 0. The scene's listener passes the Restart event on to the level manager, which asks the
    // runner to build.
    void Configure(EngineOptions& options) override {
        SessionFixture::Configure(options);
        WriteAsset("Segments/Road",
                   R"({"name": "Road", "components": [{"type": "GameElement", "_size": [8, 1, 20]}]})");
        WriteAsset("Segments/Gate", R"({"name": "Gate", "components": [{"type": "GameElement", "_size": [8, 4, 4]}]})");
        WriteAsset("Levels/Road", R"({"type": "LegacyRunnerLevelData", "_distance": 300, "_segments": {
            "_startSegments": ["Segments/Road"], "_intermediateSegments": ["Segments/Road"],
            "_finishSegments": ["Segments/Gate"]}})");
        WriteAsset("Configs/LevelsConfig", R"({"type": "LevelsConfig", "Tutorial": [], "Main": ["Levels/Road"]})");
        WriteAsset("Scenes/Runner", R"({"objects": [
            {"name": "Game", "components": [{"type": "GameLogic"}],
             "children": [{"name": "States", "components": [{"type": "GameStateHandler"}]}]},
            {"name": "Levels", "components": [
                {"type": "LevelManager", "Generators": ["Runner"]},
                {"type": "MainEventListener", "_event": "Restart",
                 "_callback": [{"target": ".", "operation": "Restart"}]}],
             "children": [{"name": "Runner", "children": [{"name": "Track"}],
                           "components": [{"type": "LegacyRunnerLevelGenerator", "_parent": "Track"}]}]},
            {"name": "Focus", "components": [{"type": "LevelFocusPoint", "_keepAlive": false}]}]})");
    }
};

TEST_F(RunnerSceneTest, TheTrackIsLaidAndFollowsTheFocusPoint) {
    Restart("Scenes/Runner");
    Step();
    const Handle<SceneObject> track = World::Get().FindRoot("Levels")->FindChild("Runner")->FindChild("Track");
    // One start and five more segments, from the default step and create distance, as in the tests
    // above.
    EXPECT_EQ(track->ChildCount(), 6);
    EXPECT_EQ(LevelManager::CurrentLevelData()->Name(), "Road");

    EventManager::Invoke(GameStatesEM::StartGame);
    const Handle<SceneObject> focus = World::Get().FindRoot("Focus");
    // The focus ends at 357, past the distance of 300. It moves 3 a frame while a segment of 20
    // can be added in each, so the track stays ahead of it.
    for (int frame = 0; frame < 120; ++frame) {
        focus->GetTransform().SetPosition({0, 0, frame * 3.0f});
        Step();
    }
    const LegacyRunnerLevelGenerator& runner = track->Parent()->Require<LegacyRunnerLevelGenerator>();
    ASSERT_TRUE(runner.FinishPoint());
    // The road at 300 ends at 310, the first end past 299, so the gate follows it.
    EXPECT_EQ(runner.SegmentsInGame().back()->Owner().Name(), "Gate");
    // The tail has been dropped along the way, leaving only segments near the end.
    EXPECT_GT(runner.SegmentsInGame().front()->GetTransform().Position().z, 250);
}

} // namespace
} // namespace fennick::session
