/*
 * Checks the static event managers, which raise events by key, a string or an enum value, to
 * listeners kept apart by signature. Listeners are mostly methods of one Ear component, made anew
 * for each test, that append to a string; Take returns that string and clears it, so expectations
 * read as a trace of calls in order. The rest covers how listeners leave: by Remove, by the
 * container Add returns, through an EventDisposal, or with their owner or the run.
 */
#include "events/channel/EventManager.h"

#include "events/channel/DynamicEventManager.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

namespace fennick::events {
namespace {

using namespace testing;

struct Reward {};
struct CoinReward : Reward {};

struct Ear final : Component {
    void A() { heard += "A"; }
    void B() { heard += "B"; }
    void Number(int value) { heard += std::to_string(value); }
    void Array(ObjectArgs values) { heard += fmt::format("[{}]", values.size()); }
    void Any(const std::any& value) { heard += fmt::format("any{}", std::any_cast<int>(value)); }

    // Returns a value so that it can be registered under the signature that takes nothing and
    // gives back an int, as opposed to Number, which takes one.
    int Ask() {
        heard += "?";
        return 1;
    }

    std::string Take() { return std::exchange(heard, {}); }

    std::string heard;
};

class EventManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _ear = &World::Get().Create("Ear").Add<Ear>();
    }

    Ear* _ear = nullptr;
};

template <class T>
concept IsDeducedAtARaise = requires(T value) { EventManager::Invoke("Win", value); };
// A raise with a value must name its type. Deducing it would quietly pick the listener list from
// whatever type the argument happens to have.
static_assert(!IsDeducedAtARaise<int> && !IsDeducedAtARaise<CoinReward>);

TEST_F(EventManagerTest, AnEnumKeyIsItsNameOrElseItsNumber) {
    EventManager::Add(MainEnumEvent::Win, {_ear, &Ear::A});
    EventManager::Add("-42", {_ear, &Ear::B});
    EventManager::Invoke(MainEnumEvent::Win);
    EventManager::Invoke("Win");
    // Keys are case-sensitive, so "win" reaches nobody. The two raises before it share one key and
    // give "AA"; the value -42 has no name, is looked up as "-42" and gives the "B".
    EventManager::Invoke("win");
    EventManager::Invoke(LevelEnum::KeyBuildingDestroyed);
    EventManager::Invoke(static_cast<TutorEnum>(-42));
    EXPECT_EQ(_ear->Take(), "AAB");
    EXPECT_THROW(EventManager::Invoke(static_cast<const char*>(nullptr)), ArgumentError);
    EXPECT_THROW(DynamicEventManager::Invoke(static_cast<const char*>(nullptr), 1), ArgumentError);
}

TEST_F(EventManagerTest, EachSignatureHasListenersOfItsOwn) {
    const std::vector<std::any> values = {1, "two"};
    const auto raiseAll = [&] {
        EventManager::Invoke("Win");
        EventManager::Invoke<int>("Win", 7);
        EventManager::Invoke<long>("Win", 8);
        EventManager::Invoke<int>("Win");
        EventManager::InvokeArray("Win", values);
        EventManager::Invoke(MainEnumEvent::Win, ObjectArgs(values).first(1));
        DynamicEventManager::Invoke("Win", 9);
        DynamicEventManager::InvokeArray("Win", {});
        return _ear->Take();
    };
    EXPECT_EQ(raiseAll(), "");

    DynamicEventManager::Add("Win", {_ear, &Ear::Array});
    DynamicEventManager::Add("Win", {_ear, &Ear::Any});
    EventManager::Add("Win", {_ear, &Ear::Array});
    EventManager::Add<int>("Win", {_ear, &Ear::Ask});
    EventManager::Add<int>("Win", {_ear, &Ear::Number});
    EventManager::Add("Win", {_ear, &Ear::A});
    // In order: no argument gives A, the int gives 7, the long finds no listener, the raise that
    // asks for an int gives ?, the arrays give their sizes 2 and 1, and the dynamic manager gives
    // any9 and [0]. Each listener answers its own signature alone, so equal methods on the two
    // managers do not mix.
    EXPECT_EQ(raiseAll(), "A7?[2][1]any9[0]");

    DynamicEventManager::Remove("Win", {_ear, &Ear::Array});
    DynamicEventManager::Remove("Win", {_ear, &Ear::Any});
    EventManager::Remove("Win", {_ear, &Ear::Array});
    EventManager::Remove<int>("Win", {_ear, &Ear::Ask});
    EventManager::Remove<int>("Win", {_ear, &Ear::Number});
    EventManager::Remove("Win", {_ear, &Ear::A});
    EXPECT_EQ(raiseAll(), "");
}

TEST_F(EventManagerTest, ATypedRaiseGoesByTheNamedTypeAndHandsOverTheValueItself) {
    const CoinReward reward;
    std::vector<const CoinReward*> received;
    // Keeping addresses shows that the listener sees the caller's own object and not a copy. The
    // raise as Reward does not reach it, although the object is a CoinReward.
    EventManager::Add<CoinReward>(SkillEnum::Mines, [&](const CoinReward& value) { received.push_back(&value); });
    EventManager::Invoke<Reward>(SkillEnum::Mines, reward);
    EventManager::Invoke<CoinReward>(SkillEnum::Mines, reward);
    EXPECT_THAT(received, ElementsAre(&reward));
}

TEST_F(EventManagerTest, RemovalTakesTheFirstEqualListenerOnce) {
    EventManager::Add("Key", {_ear, &Ear::A});
    EventManager::Add("Key", {_ear, &Ear::B});
    EventDisposal disposal;
    const DisposeContainer second = EventManager::Add("Key", {_ear, &Ear::A}).AddTo(disposal);
    EventManager::Invoke("Key");
    EXPECT_EQ(_ear->Take(), "ABA");

    // The list is A, B, A, and this container came from the last of them, yet removal takes the
    // first equal listener and leaves B, A. It works once: if the second call or the disposal
    // removed again, the remaining A would be gone too.
    second.Invoke();
    second.Invoke();
    disposal.Dispose();
    EventManager::Remove("Other", {_ear, &Ear::A});
    EventManager::Invoke("Key");
    EXPECT_EQ(_ear->Take(), "BA");
}

TEST_F(EventManagerTest, ADisposalReleasesInOrderAndCanCollectAgain) {
    std::string order;
    {
        EventDisposal disposal;
        DisposeContainer([&] {
            order += "A";
            // Adding to a disposal while it is releasing must not upset the walk; C is released
            // after B. D, added after both Dispose calls, is released by the destructor.
            disposal.Add(DisposeContainer([&] { order += "C"; }));
        }).AddTo(disposal);
        DisposeContainer().AddTo(disposal);
        DisposeContainer([&] { order += "B"; }).AddTo(disposal);
        disposal.Dispose();
        disposal.Dispose();
        DisposeContainer([&] { order += "D"; }).AddTo(disposal);
        EXPECT_EQ(order, "ABC");
    }
    EXPECT_EQ(order, "ABCD");
}

TEST_F(EventManagerTest, ChangingTheListBeingRaisedStopsTheRaiseAndStands) {
    DisposeContainer own;
    // The string is too long to be stored inside the string object and is read after the listener
    // has removed itself, so the manager must keep the listener alive until it returns.
    own = EventManager::Add("Removes", [&, word = std::string(40, 'x')] {
        own.Invoke();
        _ear->heard += word.back();
    });
    EventManager::Add("Removes", {_ear, &Ear::A});
    EXPECT_THROW(EventManager::Invoke("Removes"), InvalidOperationError);
    // The failed raise had written "x" and stopped short of A, but the removal stood, so this
    // raise runs A alone.
    EventManager::Invoke("Removes");
    EXPECT_EQ(_ear->Take(), "xA");

    EventManager::Add("Adds", [&] { EventManager::Add("Adds", {_ear, &Ear::B}); });
    EXPECT_THROW(EventManager::Invoke("Adds"), InvalidOperationError);
    EXPECT_EQ(_ear->Take(), "");
}

TEST_F(EventManagerTest, AListenerMayRaiseAgainAndChangeOtherListsButItsErrorEndsTheRaise) {
    int calls = 0;
    EventManager::Add("Key", [&] {
        EventManager::Add("Other", {_ear, &Ear::B});
        EventManager::Add<int>("Key", {_ear, &Ear::Number});
        // Ear::B was not added under this key, so the list stays as it is and the raise goes on.
        // The two additions above go to another key and another signature, which are lists of
        // their own.
        EventManager::Remove("Key", {_ear, &Ear::B});
        if (++calls == 1) {
            EventManager::Invoke("Key");
        } else if (calls == 3) {
            throw DataError("broken");
        }
    });
    EventManager::Add("Key", {_ear, &Ear::A});
    EventManager::Invoke("Key");
    // The first call raises again from inside. The inner raise, call 2, reaches A, and then the
    // outer one does, which gives "AA". Call 3 throws before A, and call 4 runs normally.
    EXPECT_EQ(_ear->Take(), "AA");
    EXPECT_THROW(EventManager::Invoke("Key"), DataError);
    EventManager::Invoke("Key");
    EXPECT_EQ(_ear->Take(), "A");
}

TEST_F(EventManagerTest, AListenerEndsWithItsOwnerAndEveryListenerWithTheRun) {
    int calls = 0;
    EventManager::Add("Key", {_ear, [&] { calls += 10; }});
    EventManager::Add("Key", [&] { ++calls; });
    // Replacing the scene takes the Ear away and with it the listener tied to it, so the next
    // raise adds 1 and not 11. Restart drops the listener without an owner as well.
    World::Get().LoadAsync("Empty", LoadMode::Replace);
    Step(10);
    EventManager::Invoke("Key");
    Restart();
    EventManager::Invoke("Key");
    EXPECT_EQ(calls, 1);
}

TEST_F(EventManagerTest, RaisingAllocatesNothing) {
    int sum = 0;
    const std::vector<std::any> values = {1, 2};
    EventManager::Add(LevelEnum::KeyBuildingDestroyed, [&] { ++sum; });
    EventManager::Add<int>(LevelEnum::SquadCountChanged, [&](int count) { sum += count; });
    EventManager::Add("A key too long for a small string",
                      [&](ObjectArgs given) { sum += given.data() == &values[0]; });
    EXPECT_EQ(AllocationsDuring([&] {
                  EventManager::Invoke(LevelEnum::KeyBuildingDestroyed);
                  EventManager::Invoke<int>(LevelEnum::SquadCountChanged, 10);
                  EventManager::InvokeArray("A key too long for a small string", values);
                  // The value has no name and no listener, so looking up a key made from its
                  // number must do without an allocation too.
                  EventManager::Invoke<float>(static_cast<LevelEnum>(1000), 1);
              }),
              0);
    // One for the plain raise, 10 for the int, and 1 because the array listener was given the
    // caller's own storage.
    EXPECT_EQ(sum, 12);
}

} // namespace
} // namespace fennick::events
