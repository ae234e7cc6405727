/*
 * Runs popup graphs written as JSON and checks which state they end in and which event keys they
 * raise. RunGraph writes a graph, spawns an executor for it, steps one frame and returns the
 * loaded graph; tests compare its current state with heard, the ordered record that the listeners
 * from SetUp fill in. Popups, events and time then push the graph on: a close, a reported
 * transition, a listener's key or the end of a wait. Broken graphs are covered too, some caught
 * while running and some while loading.
 */
#include "ui/UiTypes.h"
#include "ui/graph/PopupNodes.h"
#include "ui/graph/StateNodes.h"
#include "ui/graph/UIGraphExecutor.h"
#include "ui/popups/BaseScreen.h"

#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/device/Screen.h"
#include "events/channel/EventManager.h"
#include "persistence/PersistenceTypes.h"
#include "persistence/saving/SaveManager.h"
#include "presentation/PresentationTypes.h"
#include "session/SessionTypes.h"
#include "session/game/RuntimeDispatcher.h"
#include "support/EngineTest.h"

namespace fennick::ui {
namespace {

using namespace testing;
using events::EventManager;

class PlainPopup final : public Popup {
    void OnAwake() override {}
    void OnStart() override {}
};

/// Opens by itself while the test says so.
class WillingPopup final : public PopupWithCondition {
public:
    // Static, so it can be set before the popup exists. The value is shared between tests, so
    // SetUp puts it back to false.
    static inline bool isWilling = false;
    bool IsOpen() const override { return isWilling; }

private:
    void OnAwake() override {}
    void OnStart() override {}
};

class PopupGraphTest : public EngineTest {
protected:
    void Configure(EngineOptions& options) override {
        options.assetFolders.push_back(SourceFolder() / "assets");
        // Builds both templates from one text, so they differ just in name and popup class. The
        // close callbacks Shop and Play match the exit button targets in MenuGraph, and the size
        // of 100 by 100 leaves room around the popup for a tap on the background.
        const auto popup = [](std::string_view name, std::string_view type) {
            return fmt::format(R"({{"name": "{}", "components": [
                {{"type": "AnchoredRect", "anchors": "Center", "size": [100, 100]}}, {{"type": "Image"}},
                {{"type": "CanvasGroup", "alpha": 0}},
                {{"type": "{}", "_root": {{"type": "CanvasGroupRoot", "_canvasGroup": "#CanvasGroup"}},
                  "Callbacks": {{"CloseCallbacks": ["Shop", "Play"]}}}}]}})",
                               name, type);
        };
        WriteAsset("Templates/Test/Menu", popup("Menu", "PlainPopup"));
        WriteAsset("Templates/Test/Offer", popup("Offer", "WillingPopup"));
        WriteAsset("Configs/PopupsConfig", R"({"type": "PopupsConfig", "popups": [],
            "PopupsBackground": "Templates/UI/PopupBackground"})");
    }

    void Install(Engine&, TypeRegistry& types) override {
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        session::RegisterTypes(types);
        RegisterTypes(types);
        types.Add<PlainPopup, WillingPopup>();
    }

    void SetUp() override {
        EngineTest::SetUp();
        WillingPopup::isWilling = false;
        session::RuntimeDispatcher::CreateUpdater();
        Screen::Get().Resize({360, 640});
        Spawn(R"({"name": "Canvas", "components": [{"type": "Canvas"},
            {"type": "BaseScreen", "popupsParentToScale": "Popups"}], "children": [{"name": "Popups"}]})");
        // Just the keys listed here are recorded. Jump and Echo, which tests also raise, are left
        // out, so heard shows what the graph did in answer to them and not the events themselves.
        for (const char* key : {"Welcome", "Accepted", "Refused", "Shopping", "Playing", "Closed", "Jumped", "Skipped",
                                "Offered", "Timeout"}) {
            const std::string name = key;
            EventManager::Add(name, Callback([this, name] { heard.push_back(name); })).AddTo(_disposal);
        }
        EventManager::Add(events::GameStatesEM::StartGame, Callback([this] { heard.emplace_back("game started"); }))
            .AddTo(_disposal);
        Step();
    }

    void TearDown() override {
        // The listeners capture this, so they are removed before the fixture goes away; a later
        // event would otherwise write to a destroyed heard.
        _disposal.Dispose();
        EngineTest::TearDown();
    }

    /// A graph of the nodes given, run by an executor from the next frame on.
    PopupsGraph& RunGraph(std::string_view nodes) {
        // The counter goes up before the path is built below, so the calls of one test use
        // Graphs/Test1, Graphs/Test2 and so on, and a second graph does not overwrite the first.
        // The runner stays in the world until a test destroys it.
        WriteAsset("Graphs/Test" + std::to_string(++_graphs),
                   fmt::format(R"({{"type": "PopupsGraph", "nodes": [{}]}})", nodes));
        const std::string path = "Graphs/Test" + std::to_string(_graphs);
        Spawn(fmt::format(R"({{"name": "Runner", "components": [{{"type": "UIGraphExecutor", "UIGraph": "{}"}}]}})",
                          path));
        Step();
        // This must be the same loaded object that the executor runs, because the tests read from
        // it the state that the executor has brought about.
        return Assets::Get().Load<PopupsGraph>(path);
    }

    // An empty handle means that no popup is open. Tests keep the handle, which turns false once
    // its popup is gone.
    static Handle<Popup> TopPopup() {
        const auto& popups = BaseScreen::Instance()->CurrentPopupsP();
        return popups.empty() ? Handle<Popup>() : popups.back();
    }

    /// A node that raises a key and stays there.
    static std::string Raise(std::string_view name, std::string_view key) {
        return fmt::format(R"({{"type": "CustomEventInvokerState", "name": "{}", "EventKey": "{}"}})", name, key);
    }

    // On the 360 by 640 screen the centred popup covers x 130 to 230 and y 270 to 370, so this
    // point is well outside it and hits the background.
    static constexpr Vector2 Edge = {10, 10};

    std::vector<std::string> heard;
    events::EventDisposal _disposal;
    int _graphs = 0;
};

// One connection of the condition names the port Input and the other leaves it out; both must lead
// into their node.
constexpr std::string_view TermsBranch = R"(
    {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Terms"}]}},
    {"type": "ConditionState", "name": "Terms", "Condition": {"type": "EulaAcceptedCondition"},
     "connections": {"True": [{"node": "Yes"}], "False": [{"node": "No", "port": "Input"}]}},
    {"type": "CustomEventInvokerState", "name": "Yes", "EventKey": "Accepted"},
    {"type": "CustomEventInvokerState", "name": "No", "EventKey": "Refused"})";

TEST_F(PopupGraphTest, TheTermsBranchLeadsOnAtOnceByTheSavedConsent) {
    for (const auto& [saved, expected] :
         {std::pair<std::optional<int>, std::string>{1, "Accepted"}, {0, "Refused"}, {std::nullopt, "Refused"}}) {
        heard.clear();
        if (saved) {
            persistence::SaveManager::Save("LicenseAccept", *saved);
        } else {
            // A missing key must count as a refusal, just as a saved 0 does.
            persistence::SaveManager::DeleteKey("LicenseAccept");
        }
        PopupsGraph& graph = RunGraph(TermsBranch);
        EXPECT_THAT(heard, ElementsAre(expected)) << "saved " << saved.value_or(-1);
        EXPECT_EQ(graph.CurrentState()->Name(), expected == "Accepted" ? "Yes" : "No");
        // The graph has passed through this node, so it is done though no longer current. The null
        // check comes first because the cast itself checks nothing.
        EXPECT_TRUE(graph.FindNode("Terms") && static_cast<State*>(graph.FindNode("Terms"))->IsDone());
        // Removing the runner leaves the next round with a single one, so FindRoot finds the right
        // object.
        Destroy(*World::Get().FindRoot("Runner"));
        Step();
    }
}

// A port name joins ExitButtons and the index in the list, so Shop leaves through "ExitButtons 0"
// and Play through "ExitButtons 1"; reordering the list would swap them. No connection leads to
// Jump, which comes into play by its event.
constexpr std::string_view MenuGraph = R"(
    {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Menu"}]}},
    {"type": "UIPopupNode", "name": "Menu", "PopupTemplate": "Templates/Test/Menu",
     "ExitButtons": [{"Target": "Shop"}, {"Target": "Play"}],
     "connections": {"OnClose": [{"node": "Closed"}], "ExitButtons 0": [{"node": "Shopping"}],
                     "ExitButtons 1": [{"node": "Playing"}]}},
    {"type": "CustomEventInvokerState", "name": "Closed", "EventKey": "Closed"},
    {"type": "CustomEventInvokerState", "name": "Shopping", "EventKey": "Shopping"},
    {"type": "CustomEventInvokerState", "name": "Playing", "EventKey": "Playing"},
    {"type": "VoidEventListenerState", "name": "Jump", "EventKey": "Jump", "connections": {"Output": [{"node": "Jumped"}]}},
    {"type": "CustomEventInvokerState", "name": "Jumped", "EventKey": "Jumped"})";

TEST_F(PopupGraphTest, APopupNodeLeadsOnWhenItsPopupClosesByATapOnTheBackground) {
    PopupsGraph& graph = RunGraph(MenuGraph);
    const Handle<Popup> menu = TopPopup();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->Owner().Name(), "Menu");
    EXPECT_EQ(graph.CurrentState()->Name(), "Menu");
    RunFor(0.3);
    Tap(Edge);
    RunFor(0.3);
    EXPECT_FALSE(menu);
    EXPECT_THAT(heard, ElementsAre("Closed"));
    EXPECT_EQ(graph.CurrentState()->Name(), "Closed");
}

TEST_F(PopupGraphTest, AReportedTransitionLeadsThroughItsExitPortAndLeavesThePopupOpen) {
    PopupsGraph& graph = RunGraph(MenuGraph);
    const Handle<Popup> menu = TopPopup();
    RunFor(0.3);
    // Play is at index 1, so the graph goes to Playing. It does so within the call, before another
    // frame has run.
    menu->CloseWithTransition("Play");
    EXPECT_THAT(heard, ElementsAre("Playing"));
    EXPECT_EQ(graph.CurrentState()->Name(), "Playing");
    RunFor(0.3);
    ASSERT_TRUE(menu) << "the graph does not close it";

    // Closed later, it tells a node that the graph has left.
    menu->Close();
    RunFor(0.3);
    EXPECT_THAT(heard, ElementsAre("Playing"));
    EXPECT_EQ(graph.CurrentState()->Name(), "Playing");
}

TEST_F(PopupGraphTest, ATransitionThatNoExitButtonTargetsIsAnArgumentError) {
    RunGraph(MenuGraph);
    const Handle<Popup> menu = TopPopup();
    EXPECT_THAT([&] { menu->CloseWithTransition("Shop2"); }, ThrowsMessage<ArgumentError>(HasSubstr("Shop2")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shop2 not found in the popup")));
}

TEST_F(PopupGraphTest, AListenerTakesTheGraphToItselfWhereverItStands) {
    PopupsGraph& graph = RunGraph(MenuGraph);
    const Handle<Popup> menu = TopPopup();
    // The graph stands on Menu here. Jump takes over and leads on to Jumped within the same call.
    EventManager::Invoke("Jump");
    EXPECT_THAT(heard, ElementsAre("Jumped"));
    EXPECT_EQ(graph.CurrentState()->Name(), "Jumped");
    RunFor(0.3);
    EXPECT_TRUE(menu) << "the state left behind is not told";
    menu->Close();
    RunFor(0.3);
    EXPECT_THAT(heard, ElementsAre("Jumped"));
}

TEST_F(PopupGraphTest, AWaitCountsRealTimeWhileTheGameIsPaused) {
    PopupsGraph& graph = RunGraph(R"(
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Pause"}]}},
        {"type": "WaitTime", "name": "Pause", "Second": 2, "connections": {"OnTimeout": [{"node": "Done"}]}},
        {"type": "CustomEventInvokerState", "name": "Done", "EventKey": "Timeout"})");
    Time::Get().SetScale(0);
    // 1.9 seconds are short of the 2 asked for, and 1.9 + 0.2 = 2.1 are past them. With the scale
    // at 0, a wait on game time would not end at all.
    RunFor(1.9);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(graph.CurrentState()->Name(), "Pause");
    RunFor(0.2);
    EXPECT_THAT(heard, ElementsAre("Timeout"));
    Time::Get().SetScale(1);
}

TEST_F(PopupGraphTest, ADisposedGraphStaysDisposedWhenAWaitEnds) {
    PopupsGraph& graph = RunGraph(R"(
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Pause"}]}},
        {"type": "WaitTime", "name": "Pause", "Second": 1, "connections": {"OnTimeout": [{"node": "Done"}]}},
        {"type": "CustomEventInvokerState", "name": "Done", "EventKey": "Timeout"},
        {"type": "VoidEventListenerState", "name": "Jump", "EventKey": "Jump", "connections": {"Output": [{"node": "Done"}]}})");
    // Half of the wait has passed when the runner goes. The next second takes the total to 1.5,
    // past the end of the wait, so a timer that still moved the graph would show itself.
    RunFor(0.5);
    Destroy(*World::Get().FindRoot("Runner"));
    RunFor(1);
    EXPECT_EQ(graph.CurrentState(), nullptr);
    EXPECT_THAT(heard, IsEmpty());
    EventManager::Invoke("Jump");
    EXPECT_THAT(heard, IsEmpty()) << "its listeners are gone too";

    // Run again, the old wait does not cut the new one short.
    graph.Initialize();
    graph.RunFromStart();
    RunFor(0.8);
    EXPECT_THAT(heard, IsEmpty());
    RunFor(0.3);
    EXPECT_THAT(heard, ElementsAre("Timeout"));
    graph.Dispose();
}

TEST_F(PopupGraphTest, FaultsInTheGraphAreLoggedAndTheGraphStaysWhereItIs) {
    // No start node.
    PopupsGraph& lost = RunGraph(Raise("Alone", "Welcome"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("start node not found in the graph")));
    EXPECT_EQ(lost.CurrentState(), nullptr);

    // A port that leads nowhere.
    PopupsGraph& open = RunGraph(R"(
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Terms"}]}},
        {"type": "ConditionState", "name": "Terms", "Condition": {"type": "EulaAcceptedCondition"},
         "connections": {"True": [{"node": "Yes"}]}},
        {"type": "CustomEventInvokerState", "name": "Yes", "EventKey": "Accepted"})");
    // No consent is saved in this test, so the condition is false and asks for the port without a
    // connection. TakeErrors empties the log, so this check does not see the fault of the graph
    // before.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("output False of Terms is not connected")));
    EXPECT_EQ(open.CurrentState()->Name(), "Terms");
    EXPECT_FALSE(static_cast<State*>(open.FindNode("Terms"))->IsDone());

    // Instant states in a ring.
    PopupsGraph& ring = RunGraph(R"(
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "A"}]}},
        {"type": "ConditionState", "name": "A", "Condition": {"type": "EulaAcceptedCondition"},
         "connections": {"True": [{"node": "B"}], "False": [{"node": "B"}]}},
        {"type": "ConditionState", "name": "B", "Condition": {"type": "EulaAcceptedCondition"},
         "connections": {"True": [{"node": "A"}], "False": [{"node": "A"}]}})");
    // Both outputs of A lead to B and both of B to A, so the consent does not matter. Start leads
    // to A and A to B; the step back to A is refused, which leaves B current.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("loop of states through A")));
    EXPECT_EQ(ring.CurrentState()->Name(), "B");
}

TEST_F(PopupGraphTest, AnInvokerAndAListenerThatFeedEachOtherAreALoopToo) {
    // The ring closes through an event instead of a connection: Say raises Echo, Hear takes the
    // graph over and leads back to Say.
    RunGraph(R"(
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Say"}]}},
        {"type": "CustomEventInvokerState", "name": "Say", "EventKey": "Echo"},
        {"type": "VoidEventListenerState", "name": "Hear", "EventKey": "Echo", "connections": {"Output": [{"node": "Say"}]}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("loop of states through Say")));
}

TEST_F(PopupGraphTest, GameStateNodesRaiseAndHearTheirKeys) {
    PopupsGraph& graph = RunGraph(R"(
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Go"}]}},
        {"type": "GameStatesInvokerState", "name": "Go", "GameState": "StartGame"},
        {"type": "GameStatesListenerState", "name": "Won", "GameState": "OnWin", "connections": {"Output": [{"node": "Shout"}]}},
        {"type": "CustomEventInvokerState", "name": "Shout", "EventKey": "Welcome"})");
    EXPECT_THAT(heard, ElementsAre("game started"));
    EXPECT_EQ(graph.CurrentState()->Name(), "Go");
    // No connection joins Go to Won; the event alone moves the graph there and on to Shout.
    EventManager::Invoke(events::GameStatesEM::OnWin);
    EXPECT_THAT(heard, ElementsAre("game started", "Welcome"));
}

TEST_F(PopupGraphTest, AnAutoOpenNodeOpensItsPopupOnlyWhenThePopupWantsTo) {
    constexpr std::string_view offer = R"(
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Offer"}]}},
        {"type": "AutoOpenPopup", "name": "Offer", "PopupTemplate": "Templates/Test/Offer",
         "connections": {"OnClose": [{"node": "Closed"}], "DontAutoOpened": [{"node": "Skipped"}]}},
        {"type": "CustomEventInvokerState", "name": "Closed", "EventKey": "Closed"},
        {"type": "CustomEventInvokerState", "name": "Skipped", "EventKey": "Skipped"})";
    RunGraph(offer);
    EXPECT_THAT(heard, ElementsAre("Skipped"));
    EXPECT_FALSE(TopPopup());

    heard.clear();
    // Set before the graph runs, because the node decides as soon as it is entered. The first
    // runner is still in the world, but its graph rests at Skipped.
    WillingPopup::isWilling = true;
    RunGraph(offer);
    ASSERT_TRUE(TopPopup());
    EXPECT_EQ(TopPopup()->Owner().Name(), "Offer");
    RunFor(0.3);
    TopPopup()->Close();
    RunFor(0.3);
    EXPECT_THAT(heard, ElementsAre("Closed"));
}

TEST_F(PopupGraphTest, AGraphThatNamesWhatItHasNotIsADataError) {
    WriteAsset("Graphs/BadPort", R"({"type": "PopupsGraph", "nodes": [
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Outpt": [{"node": "Start"}]}}]})");
    WriteAsset("Graphs/BadNode", R"({"type": "PopupsGraph", "nodes": [
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "Nowhere"}]}}]})");
    WriteAsset("Graphs/BadInput", R"({"type": "PopupsGraph", "nodes": [
        {"type": "StartupSceneNode", "name": "Start", "connections": {"Output": [{"node": "W", "port": "Show"}]}},
        {"type": "WaitTime", "name": "W"}]})");
    for (const char* path : {"Graphs/BadPort", "Graphs/BadNode", "Graphs/BadInput"}) {
        // The faults are an unknown output, an unknown node and an unknown input, in that order.
        // They must come up on loading, before a graph runs.
        EXPECT_THROW(Assets::Get().Load<PopupsGraph>(path), DataError) << path;
    }
    TakeErrors();
}

TEST_F(PopupGraphTest, AStateOutsideAStateMachineRefusesToRun) {
    // A plain NodeGraph can hold a state but is no state machine, so Run on that state has to
    // throw.
    WriteAsset("Graphs/Plain", R"({"type": "NodeGraph", "nodes": [{"type": "WaitTime", "name": "W", "Second": 1}]})");
    auto& graph = Assets::Get().Load<NodeGraph>("Graphs/Plain");
    auto* wait = dynamic_cast<State*>(graph.FindNode("W"));
    ASSERT_NE(wait, nullptr);
    EXPECT_THAT([&] { wait->Run(); },
                ThrowsMessage<InvalidOperationError>(StrEq("Cannot use state out of state machine")));
}

} // namespace
} // namespace fennick::ui
