/*
 * Checks that a Subject raises its events only when its set of observers really changes, and that
 * it can notify an observer directly. The observer and the three event handlers append words to
 * one string, so a single comparison covers both which calls happened and their order.
 */
#include "foundation/contracts/Roles.h"
#include "foundation/contracts/Subject.h"
#include "support/EngineTest.h"

namespace fennick {
namespace {

using namespace foundation;
using namespace testing;

using ContractsTest = EngineTest;

struct Watcher final : Object, IObserver {
    explicit Watcher(std::string& history) : _history(history) {}

    void Register() override {}
    void Unregister() override {}
    void Notify() override { _history += "notify "; }

private:
    // The string is shared with the test and has to outlive the observer.
    std::string& _history;
};

TEST_F(ContractsTest, ASubjectAnnouncesOnlyRealChanges) {
    std::string history;
    Subject<int> subject;
    subject.Attached.Add([&](IObserver&) { history += "attached "; });
    subject.Detached.Add([&](IObserver&) { history += "detached "; });
    subject.Notified.Add([&](IObserver&) { history += "notified "; });

    std::optional<Watcher> watcher(history);
    // Removing an unknown observer is silent, notifying one needs no registration, and the second
    // Register adds nothing. The observer's own Notify runs before the Notified event.
    subject.Unregister(*watcher);
    subject.NotifyObserver(*watcher);
    subject.Register(*watcher);
    subject.Register(*watcher);
    EXPECT_EQ(std::exchange(history, ""), "notify notified attached ");

    // Another observer, at the address of the first.
    watcher.emplace(history);
    // The first observer was destroyed while still registered. The new one has the same address
    // but must count as a newcomer, so an address alone cannot serve as identity.
    subject.Register(*watcher);
    subject.Unregister(*watcher);
    subject.Unregister(*watcher);
    EXPECT_EQ(history, "attached detached ");
}

} // namespace
} // namespace fennick
