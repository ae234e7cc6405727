#include "engine/core/ListenerMark.h"
#include "engine/core/Signal.h"
#include "events/bus/EventBus.h"
#include "events/channel/EventManager.h"
#include "events/gameevents/GameEvent.h"
#include "support/EngineTest.h"

namespace fennick::events {
namespace {

struct Note final : IEvent {};

class Counter final : public IGameEventListener<int> {
public:
    void OnEventInvoked(const int&) override {}
};

class ListenerCountTest : public EngineTest {};

// A long run shows a listener that is never let go as a count that keeps growing, whatever its kind.
TEST_F(ListenerCountTest, EveryKindOfListenerCountsFromItsAddingToItsRemoval) {
    const std::size_t before = ListenerMark::LiveCount();
    {
        Signal<int> signal;
        signal.Add([](int) {});
        const DisposeContainer channel = EventManager::Add(MainEnumEvent::Win, [] {});
        EventManager::Add<int>(LevelEnum::SquadCountChanged, [](const int&) {});
        EventBus bus;
        const SubscriptionResult subscription = bus.Subscribe<Note>([](Note&) {});
        Counter counter;
        IntEvent score;
        score.RegisterListener(counter);
        score.RegisterListener(counter);
        EXPECT_EQ(ListenerMark::LiveCount(), before + 5) << "a channel asset holds a listener once";

        // A raise shares the lists rather than counting their listeners twice over.
        signal.Invoke(1);
        EventManager::Invoke(MainEnumEvent::Win);
        EXPECT_EQ(ListenerMark::LiveCount(), before + 5);

        score.UnregisterListener(counter);
        channel.Invoke();
        bus.Unsubscribe(subscription.Token());
        signal.Clear();
        EXPECT_EQ(ListenerMark::LiveCount(), before + 1) << "the channel listener without a container is kept";
    }
    Restart();
    EXPECT_EQ(ListenerMark::LiveCount(), before) << "the channels start afresh with each run";
}

} // namespace
} // namespace fennick::events
