/*
 * Opens and closes result windows through the `WindowController`, then checks the typed interface
 * events and the life cycle of `BaseUI`. The fixture builds one controller with three window
 * objects whose "Body" children start inactive, so an open window shows as an active body.
 * Listeners record what they hear in local lists, which are compared in order at the end.
 */
#include "ui/windows/Windows.h"
#include "ui/UiTypes.h"
#include "ui/windows/BaseUI.h"
#include "ui/windows/UIEventSystem.h"

#include "engine/canvas/Text.h"
#include "events/channel/EventManager.h"
#include "persistence/PersistenceTypes.h"
#include "presentation/PresentationTypes.h"
#include "session/levels/LevelManager.h"
#include "support/EngineTest.h"

namespace fennick::ui {
namespace {

using namespace testing;

class WindowsTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        persistence::RegisterTypes(types);
        presentation::RegisterTypes(types);
        RegisterTypes(types);
    }

    void SetUp() override {
        EngineTest::SetUp();
        // Entries have the form object#component. "Fail" is listed twice, once for each window
        // component on that object, so a name alone does not settle which window is meant. "Fail2"
        // has the same component type as "Fail" but another name, and has no `_stage`.
        Spawn(R"({"name": "Windows", "components": [{"type": "WindowController",
            "windows": ["Fail#FailWindow", "Win#WInWindow", "Fail2#FailWindow", "Fail#WInWindow"]}],
            "children": [
              {"name": "Fail", "components": [{"type": "FailWindow", "body": "Body", "_stage": "Body#Text"},
                                              {"type": "WInWindow", "body": "Body"}],
               "children": [{"name": "Body", "active": false, "components": [{"type": "Text"}]}]},
              {"name": "Win", "components": [{"type": "WInWindow", "body": "Body"}],
               "children": [{"name": "Body", "active": false}]},
              {"name": "Fail2", "components": [{"type": "FailWindow", "body": "Body"}],
               "children": [{"name": "Body", "active": false}]}]})");
    }

    static SceneObject& Body(std::string_view window) {
        return *World::Get().FindRoot("Windows")->FindChild(window)->FindChild("Body");
    }
};

TEST_F(WindowsTest, AWindowOpensByNameAndClosesWithItsCloseAction) {
    std::vector<std::string> events;
    // The first callback gets the window as it opens, the second is kept and runs when the window
    // closes. No frame is stepped in this test, so both run inside the calls.
    WindowController::Instance()->OpenWindow<FailWindow>(
        "Fail",
        [&](FailWindow& window) {
            window.Initialize();
            events.emplace_back("opened");
        },
        Callback([&] { events.emplace_back("closed"); }));
    EXPECT_TRUE(Body("Fail").IsActive());
    EXPECT_FALSE(Body("Fail2").IsActive()) << "the first of that name";
    EXPECT_THAT(events, ElementsAre("opened"));
    // This is the text on "Body", which the fixture wires up as `_stage`.
    EXPECT_EQ(Body("Fail").Require<Text>().GetText(),
              "Level: " + std::to_string(session::LevelManager::CurrentLevelIndex()));

    // Restarting closes the window itself, and the close action comes along with it.
    Body("Fail").Parent()->Require<FailWindow>().RestartLevel();
    EXPECT_FALSE(Body("Fail").IsActive());
    EXPECT_THAT(events, ElementsAre("opened", "closed"));
}

TEST_F(WindowsTest, AnUnknownNameOpensNothingAndSaysSo) {
    WindowController::Instance()->OpenWindow<WInWindow>("Shop");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no window named Shop")));
    EXPECT_FALSE(Body("Win").IsActive());
}

TEST_F(WindowsTest, TheResultWindowsAdButtonsOnlyLog) {
    auto& fail = Body("Fail2").Parent()->Require<FailWindow>();
    fail.WatchADAndContinue();
    // The fail window logs this line as an error, the win window below as an ordinary message,
    // hence the two different ways of taking it.
    EXPECT_THAT(TakeErrors(), ElementsAre("Invoke ADS"));
    auto& win = Body("Win").Parent()->Require<WInWindow>();
    // Bodies start inactive, so the window has to be opened for the check after `NextLevel` to
    // mean anything.
    WindowController::Instance()->OpenWindow<WInWindow>("Win");
    win.DoubleReward();
    EXPECT_THAT(TakeMessages(), Contains("Invoke ADS"));
    win.NextLevel();
    EXPECT_FALSE(Body("Win").IsActive());
}

TEST_F(WindowsTest, InterfaceMessagesOfTwoTypesDoNotMeet) {
    // The type is part of the key, so one name can serve several types without their listeners
    // mixing.
    EXPECT_EQ(UIEventSystem::KeyOf<int>("Score"), "UIVM_SWITCHER_int_Score");
    std::vector<std::string> heard;
    // Declared after `heard`, so it is destroyed first and the listeners that refer to the list
    // are dropped while the list still exists.
    events::EventDisposal disposal;
    UIEventSystem::AddEvent<int>("Score", events::DynamicArgEvent::Listener([&](const std::any& value) {
                                     heard.push_back("int " + std::to_string(std::any_cast<int>(value)));
                                 }))
        .AddTo(disposal);
    UIEventSystem::AddEvent<std::string>(events::MainEvents::GameStarted,
                                         events::DynamicArgEvent::Listener([&](const std::any& value) {
                                             heard.push_back("text " + std::any_cast<std::string>(value));
                                         }))
        .AddTo(disposal);
    // Same name and type as the first listener, but for a list of values: a single value reaches
    // just the first, a list just this one.
    UIEventSystem::AddEvent<int>("Score", events::DynamicArgsEvent::Listener([&](events::ObjectArgs values) {
                                     heard.push_back("list of " + std::to_string(values.size()));
                                 }))
        .AddTo(disposal);

    UIEventSystem::InvokeEvent<int>("Score", 7);
    // "Score" has listeners for int alone, so this text reaches nobody and "lost" must not appear
    // in the list.
    UIEventSystem::InvokeEvent<std::string>("Score", std::string("lost"));
    UIEventSystem::InvokeEvent<std::string>(events::MainEvents::GameStarted, std::string("go"));
    UIEventSystem::InvokeEvent<int>("Score", std::vector<std::any>{1, 2});
    EXPECT_THAT(heard, ElementsAre("int 7", "text go", "list of 2"));
}

/// Counts what the base tells it.
class Badge final : public BaseUI<int> {
public:
    // Static, so the count lasts as long as the process; the expected 1 holds as long as a single
    // `Badge` is created.
    static inline int initialized = 0;

private:
    void Initialize() override { ++initialized; }
};

TEST_F(WindowsTest, ABaseUIInitializesAtCreationAndDropsItsRegistrationsAtDestruction) {
    SceneObject& object = World::Get().Create("Badge");
    // The count is checked with no frame in between, so `Add` itself must lead to `Initialize`.
    Badge& badge = object.Add<Badge>();
    EXPECT_EQ(Badge::initialized, 1);
    int raised = 0;
    events::EventManager::Add("Ping", Callback([&] { ++raised; })).AddTo(badge.Disposal);
    Destroy(object);
    // Destruction is given a frame to complete before the event is raised; the registration tied
    // to `Disposal` must be gone by then.
    Step();
    events::EventManager::Invoke("Ping");
    EXPECT_EQ(raised, 0);
}

} // namespace
} // namespace fennick::ui
