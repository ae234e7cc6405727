/*
 * Runs the data-driven event pieces end to end: JSON assets serve as channels, spawned objects
 * carry listener and sender components that name those assets, and a raise is judged by what
 * arrives. Responses are wired by operation name to a Recorder on the listener's own object, which
 * appends to the shared `heard` list. `Heard()` takes that list and leaves it empty, so an
 * expectation covers just what was raised since the last read. `Install` registers the types and
 * writes the channel assets that the JSON in the tests refers to.
 */
#include "engine/data/Assets.h"
#include "events/EventsTypes.h"
#include "events/actions/ActionBase.h"
#include "events/channel/EventManager.h"
#include "events/gameevents/GameEventListener.h"
#include "events/gameevents/MainEventBridge.h"
#include "events/registration/ListenerViews.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace fennick::events {
namespace {

using namespace testing;

/// Notes what the responses wired to it heard, by the name of its object.
std::vector<std::string> heard;

// Holds no state of its own: entries of all recorders land in one list, so a test tells its
// listeners apart by giving their objects different names.
class Recorder final : public Component {
public:
    static void Describe(TypeBuilder<Recorder>& type) {
        // `Ping` takes no value and notes the bare name, while the other two append theirs: object
        // First hearing 7 gives "First 7", and object Flag hearing true gives "Flag true", since
        // fmt writes a bool as a word.
        type.Operation("Ping", [](Recorder& recorder) { heard.push_back(recorder.Owner().Name()); })
            .Operation<int>("Heard",
                            [](Recorder& recorder, int value) {
                                heard.push_back(fmt::format("{} {}", recorder.Owner().Name(), value));
                            })
            .Operation<bool>("Flag", [](Recorder& recorder, bool value) {
                heard.push_back(fmt::format("{} {}", recorder.Owner().Name(), value));
            });
    }
};

class GameEventsTest : public EngineTest {
protected:
    void Install(Engine&, TypeRegistry& types) override {
        RegisterTypes(types);
        types.Add<Recorder>();
        // The list has namespace scope and outlives a fixture, so entries left unread by an
        // earlier test in the same process would otherwise show up here.
        heard.clear();
        // `_value` is what an `Invoke()` without an argument raises. `Invoke(3)` raises 3 without
        // replacing it, so the next plain `Invoke()` gives 7 again.
        WriteAsset("Events/Score", R"({"type": "IntEvent", "_value": 7})");
        WriteAsset("Events/Ready", R"({"type": "BoolEvent", "_value": true})");
        WriteAsset("Events/Start", R"({"type": "VoidEvent"})");
        WriteAsset("Events/Ping", R"({"type": "VoidGameEvent"})");
    }

    // Must give the same instance that the components' JSON resolves to, since a raise on another
    // copy would reach none of them.
    template <class T>
    static T& Load(std::string_view path) {
        return Assets::Get().Load<T>(path);
    }

    /// A listener of `type` named `name`, whose response goes to its own recorder.
    template <class T>
    T& Listener(std::string_view name, std::string_view type, std::string_view fields) {
        // The doubled braces are fmt escapes. `fields` is pasted in raw after a comma, so it has
        // to be one or more JSON members without enclosing braces; an empty string would leave a
        // dangling comma.
        return Spawn(fmt::format(R"({{"name": "{}", "components": [{{"type": "Recorder"}}, {{"type": "{}", {}}}]}})",
                                 name, type, fields))
            .template Require<T>();
    }

    IntListener& ScoreListener(std::string_view name) {
        return Listener<IntListener>(
            name, "IntListener",
            R"("_gameEvent": "Events/Score", "_eventResponse": [{"target": ".", "operation": "Heard"}])");
    }

    // Taking and clearing in one go means a second call right after the first returns an empty
    // list.
    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
};

TEST_F(GameEventsTest, AChannelRaisesItsValueToEachEnabledListenerOnce) {
    IntListener& first = ScoreListener("First");
    ScoreListener("Second");
    auto& score = Load<IntEvent>("Events/Score");
    // The component is already registered through being enabled. Registering it again must not add
    // it twice, which the single "First 7" below shows.
    score.RegisterListener(first);
    score.Invoke();
    EXPECT_THAT(Heard(), UnorderedElementsAre("First 7", "Second 7"));
    score.Invoke(3);
    EXPECT_THAT(Heard(), UnorderedElementsAre("First 3", "Second 3"));

    // Disabling takes the listener off the channel itself, as `IsRegistered` shows, and enabling
    // puts it back without an explicit call.
    first.SetEnabled(false);
    EXPECT_FALSE(score.IsRegistered(first));
    score.Invoke();
    EXPECT_THAT(Heard(), ElementsAre("Second 7"));
    first.SetEnabled(true);
    score.Invoke();
    EXPECT_THAT(Heard(), UnorderedElementsAre("First 7", "Second 7"));

    Listener<BoolListener>("Flag", "BoolListener",
                           R"("_gameEvent": "Events/Ready", "_eventResponse": [{"target": ".", "operation": "Flag"}])");
    Load<BoolEvent>("Events/Ready").Invoke();
    EXPECT_THAT(Heard(), ElementsAre("Flag true"));
}

TEST_F(GameEventsTest, ARaiseAllocatesNothing) {
    struct Sum final : IGameEventListener<int> {
        void OnEventInvoked(const int& item) override { total += item; }
        int total = 0;
    } first, second;
    auto& score = Load<IntEvent>("Events/Score");
    // Registering may allocate, so it is done before the measured lambda, which covers the raise
    // alone.
    score.RegisterListener(first);
    score.RegisterListener(second);
    EXPECT_EQ(AllocationsDuring([&] { score.Invoke(3); }), 0U);
    // 3 + 3 = 6 shows that both listeners were reached, so the zero above is not that of a raise
    // with nobody listening.
    EXPECT_EQ(first.total + second.total, 6);
    // The listeners are locals while the channel is an asset that outlives this body, so they have
    // to leave it before they are destroyed.
    score.UnregisterListener(first);
    score.UnregisterListener(second);
}

TEST_F(GameEventsTest, ASenderRaisesItsChannelAndNeedsOne) {
    Listener<VoidListener>("Heard", "VoidListener",
                           R"("_gameEvent": "Events/Start", "_eventResponse": [{"target": ".", "operation": "Ping"}])");
    // A listener without a channel spawns without complaint and simply hears nothing, unlike a
    // sender without one, which throws when used.
    Listener<VoidListener>("Deaf", "VoidListener", R"("_eventResponse": [{"target": ".", "operation": "Ping"}])");
    auto& sender = Spawn(R"({"components": [{"type": "VoidSender", "_event": "Events/Start"}]})").Require<VoidSender>();
    sender.Send(Void());
    EXPECT_THAT(Heard(), ElementsAre("Heard"));

    // Wired, as a button would be.
    auto& button = Spawn(R"({"components": [{"type": "SendResponseEventAction",
        "_onFire": [{"target": "#VoidSender", "operation": "Send"}]}, {"type": "VoidSender", "_event": "Events/Start"}]})")
                       .Require<ActionBase>();
    // Firing goes through `_onFire` to the sender on the same object, then through the channel to
    // the listener, so the result equals that of the direct call above.
    button.Fire();
    EXPECT_THAT(Heard(), ElementsAre("Heard"));

    auto& unset = Spawn(R"({"components": [{"type": "VoidSender"}]})").Require<VoidSender>();
    EXPECT_THROW(unset.Send(Void()), NullReferenceError);
}

TEST_F(GameEventsTest, AResponseThatChangesTheListenersEndsTheRaiseWithAnError) {
    // The first response switches its own listener off.
    IntListener& quitter =
        Listener<IntListener>("Quitter", "IntListener", R"("_gameEvent": "Events/Score", "_eventResponse": [
            {"target": ".", "operation": "Heard"}, {"target": "#IntListener", "operation": "SetEnabled", "argument": false}])");
    ScoreListener("Other");
    auto& score = Load<IntEvent>("Events/Score");
    // Leaving and joining again moves Quitter behind Other. Raises follow registration order, so
    // Other has been served by the time Quitter changes the list.
    score.UnregisterListener(quitter);
    score.RegisterListener(quitter);
    // The error comes even though the listener that left was the last in line, and its message
    // names the channel. Both responses have run by then, and the removal stands.
    EXPECT_THAT([&] { score.Invoke(); }, ThrowsWith<InvalidOperationError>("Score"));
    EXPECT_THAT(Heard(), ElementsAre("Other 7", "Quitter 7"));
    EXPECT_FALSE(score.IsRegistered(quitter));
    // The failed raise leaves the channel usable: the next one reaches the remaining listener
    // without an error.
    score.Invoke();
    EXPECT_THAT(Heard(), ElementsAre("Other 7"));
}

TEST_F(GameEventsTest, TheBridgeSendsAndAnswersGameFlowKeys) {
    int wins = 0;
    EventDisposal disposal;
    EventManager::Add(MainEnumEvent::Win, [&] { ++wins; }).AddTo(disposal);
    auto& listener = Listener<MainEventListener>(
        "Won", "MainEventListener", R"("_event": "Win", "_callback": [{"target": ".", "operation": "Ping"}])");
    auto& sender =
        Spawn(R"({"components": [{"type": "MainEventSender", "_event": "Win"}]})").Require<MainEventSender>();
    sender.Send();
    EXPECT_EQ(wins, 1);
    EXPECT_THAT(Heard(), ElementsAre("Won"));

    EventManager::Invoke(MainEnumEvent::Win);
    // Fail is a different key, so it moves neither the counter nor the listener. `wins` ends at 3
    // from two sends and one direct raise of Win.
    EventManager::Invoke(MainEnumEvent::Fail);
    EXPECT_THAT(Heard(), ElementsAre("Won"));
    listener.SetEnabled(false);
    sender.Send();
    EXPECT_EQ(wins, 3);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(GameEventsTest, AViewsContainersAnswerTheirChannelsWhileItIsEnabled) {
    auto& view = Listener<EventListenerView>("View", "EventListenerView", R"("Events": [
        {"type": "SingleEventContainer", "Name": "Restart", "Action": [{"target": ".", "operation": "Ping"}]},
        {"type": "GameEventContainer", "_event": "Events/Ping", "_eventResponse": [{"target": ".", "operation": "Ping"}]}])");
    EXPECT_EQ(view.Events().size(), 2);

    // The container is keyed by the name "Restart", and a raise of the enum key of the same name
    // does not reach it.
    EventManager::Invoke(MainEnumEvent::Restart);
    EXPECT_THAT(Heard(), IsEmpty());
    // The raise by name carries a value, but `Ping` takes none, so the response runs without it.
    const std::array<std::any, 1> values = {42};
    EventManager::InvokeArray("Restart", values);
    EXPECT_THAT(Heard(), ElementsAre("View"));
    Load<VoidGameEvent>("Events/Ping").Invoke();
    EXPECT_THAT(Heard(), ElementsAre("View"));

    // Disabling the view silences both kinds of container at once, the one keyed by name and the
    // one bound to an asset.
    view.SetEnabled(false);
    EventManager::InvokeArray("Restart", values);
    Load<VoidGameEvent>("Events/Ping").Invoke();
    EXPECT_THAT(Heard(), IsEmpty());
    view.SetEnabled(true);
    EventManager::InvokeArray("Restart", values);
    EXPECT_THAT(Heard(), ElementsAre("View"));
}

TEST_F(GameEventsTest, AListenerViewAndTheLibrarysSenderGoThroughTheInterface) {
    // Here `_event` is an object with an "asset" member, not the plain path string the other
    // listeners use.
    auto& view = Listener<VoidListenerView>(
        "View", "VoidListenerView",
        R"("_event": {"asset": "Events/Ping"}, "_eventResponse": [{"target": ".", "operation": "Ping"}])");
    auto& sender = Spawn(R"({"components": [{"type": "EventSystem.Runtime.Core.Registration.Senders.VoidSender",
        "_event": {"asset": "Events/Ping"}}]})")
                       .Require<RegisteredVoidSender>();
    sender.Send();
    EXPECT_THAT(Heard(), ElementsAre("View"));
    // Deactivating the owner is enough to silence the view, though the component itself is not
    // disabled.
    view.Owner().SetActive(false);
    sender.Send();
    EXPECT_THAT(Heard(), IsEmpty());

    // Without an event this sender does nothing, where `VoidSender` throws. Subscribing the unset
    // view below is just as quiet.
    Spawn(R"({"components": [{"type": "EventSystem.Runtime.Core.Registration.Senders.VoidSender"}]})")
        .Require<RegisteredVoidSender>()
        .Send();
    Listener<VoidListenerView>("Unset", "VoidListenerView", R"("_eventResponse": [])").Subscribe();
}

TEST_F(GameEventsTest, VariablesHoldWhatDataGaveThem) {
    WriteAsset("Values/Lives", R"({"type": "IntVariable", "Value": 3})");
    WriteAsset("Values/Speed", R"({"type": "FloatVariable", "Value": 1.5})");
    EXPECT_EQ(Load<IntVariable>("Values/Lives").Value, 3);
    // 1.5 has an exact binary form, so comparing the floats for equality is sound.
    EXPECT_EQ(Load<FloatVariable>("Values/Speed").Value, 1.5f);
}

} // namespace
} // namespace fennick::events
