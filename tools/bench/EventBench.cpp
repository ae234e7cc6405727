// An event raise beside a plain call of a `std::function`, for each of the ways the game raises events.

#include "bench/Measure.h"
#include "engine/core/Signal.h"
#include "engine/data/WiredEvent.h"
#include "events/bus/EventBus.h"
#include "events/channel/EventManager.h"
#include "events/gameevents/GameEvent.h"

namespace fennick::bench {
namespace {

// The value in every raise, and what `Ping` adds when an event carries none, so the benchmarks
// arrive at the same checksum.
constexpr int Argument = 7;

/// A listener with a lifetime of its own, as the game's components are.
class Listener final : public Object {
public:
    void Take(int value) { sum += value; }
    void Ping() { sum += Argument; }

    std::int64_t sum = 0;
};

/// The same for every raise: the calls it made and the value they saw.
StateHash Check(const Listener& listener, benchmark::State& state) {
    // The number of iterations varies from run to run, so the sum is divided by it: 1000 raises
    // give 7000 / 1000 = 7. A lost or doubled call would change the quotient. Without iterations
    // the result is 0, which avoids dividing by zero.
    const auto raises = static_cast<std::int64_t>(state.iterations());
    return StateHash().Add(raises > 0 ? static_cast<double>(listener.sum) / static_cast<double>(raises) : 0.0);
}

// The baseline that the raises below are measured against.
void FunctionCall(benchmark::State& state) {
    Listener listener;
    const std::function<void(int)> call = [&listener](int value) { listener.Take(value); };
    Report report(state);
    // `Start` follows the set-up here and in the benchmarks below, so allocations made while
    // registering a listener are not charged to the raises.
    report.Start();
    for (auto _ : state) {
        call(Argument);
        // Makes the compiler treat memory as read and written, so the additions to `sum` cannot be
        // merged across iterations.
        benchmark::ClobberMemory();
    }
    report.Finish(Check(listener, state));
}
BENCHMARK(FunctionCall);

void SignalRaise(benchmark::State& state) {
    Listener listener;
    Signal<int> signal;
    signal.Add({&listener, &Listener::Take});
    Report report(state);
    report.Start();
    for (auto _ : state) {
        signal.Invoke(Argument);
        benchmark::ClobberMemory();
    }
    report.Finish(Check(listener, state));
}
BENCHMARK(SignalRaise);

void WiredEventRaise(benchmark::State& state) {
    Listener listener;
    WiredEvent<int> event;
    event.Add({&listener, &Listener::Take});
    Report report(state);
    report.Start();
    for (auto _ : state) {
        event.Invoke(Argument);
        benchmark::ClobberMemory();
    }
    report.Finish(Check(listener, state));
}
BENCHMARK(WiredEventRaise);

void ChannelRaise(benchmark::State& state) {
    Listener listener;
    // The registration goes to a static `EventManager` and not to a local event, so it has to be
    // dropped explicitly. The disposal is declared after the listener and therefore goes before
    // it.
    events::EventDisposal disposal;
    events::EventManager::Add(events::LevelEnum::CutSceneEnded, {&listener, &Listener::Ping}).AddTo(disposal);
    Report report(state);
    report.Start();
    for (auto _ : state) {
        events::EventManager::Invoke(events::LevelEnum::CutSceneEnded);
        benchmark::ClobberMemory();
    }
    report.Finish(Check(listener, state));
}
BENCHMARK(ChannelRaise);

void ChannelRaiseWithValue(benchmark::State& state) {
    Listener listener;
    events::EventDisposal disposal;
    // The type argument here and in `Invoke` must agree, since the listener takes an int.
    events::EventManager::Add<int>(events::LevelEnum::SquadCountChanged, {&listener, &Listener::Take}).AddTo(disposal);
    Report report(state);
    report.Start();
    for (auto _ : state) {
        events::EventManager::Invoke<int>(events::LevelEnum::SquadCountChanged, Argument);
        benchmark::ClobberMemory();
    }
    report.Finish(Check(listener, state));
}
BENCHMARK(ChannelRaiseWithValue);

// Adapts `Listener` to the interface that game events call. It holds a reference, so the listener
// has to outlive it.
class IntListener final : public events::IGameEventListener<int> {
public:
    explicit IntListener(Listener& listener) : _listener(listener) {}
    void OnEventInvoked(const int& item) override { _listener.Take(item); }

private:
    Listener& _listener;
};

void GameEventRaise(benchmark::State& state) {
    Listener listener;
    IntListener answer(listener);
    events::IntEvent event;
    event.RegisterListener(answer);
    Report report(state);
    report.Start();
    for (auto _ : state) {
        event.Invoke(Argument);
        benchmark::ClobberMemory();
    }
    report.Finish(Check(listener, state));
    // Taken off after the report is finished, so that this work is not counted, and while `answer`
    // still exists.
    event.UnregisterListener(answer);
}
BENCHMARK(GameEventRaise);

// Carries the shared value by default, so a published hit adds the same as the other raises.
struct Hit final : events::IEvent {
    int damage = Argument;
};

void BusPublish(benchmark::State& state) {
    Listener listener;
    events::EventBus bus;
    const events::SubscriptionResult subscription =
        bus.Subscribe<Hit>([&listener](Hit& hit) { listener.Take(hit.damage); });
    // One event is reused for every publish, which keeps its construction out of the timing.
    Hit hit;
    Report report(state);
    report.Start();
    for (auto _ : state) {
        bus.Publish(hit);
        benchmark::ClobberMemory();
    }
    report.Finish(Check(listener, state));
    // The handler refers to the local listener, so it is removed before the function ends.
    bus.Unsubscribe(subscription.Token());
}
BENCHMARK(BusPublish);

} // namespace
} // namespace fennick::bench
