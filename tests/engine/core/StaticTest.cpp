#include "engine/core/Static.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace fennick {
namespace {

using namespace std::chrono_literals;

struct Made {
    int value = 5;
};

/// Made on the thread that first uses it, while another thread makes a `Made` and this one waits for that.
struct Waiting {
    static inline Static<Made> other;

    Waiting() {
        std::thread([] { value = other->value; }).join();
    }

    static inline int value = 0;
};

TEST(StaticTest, MakingOneValueDoesNotHoldUpTheMakingOfAnother) {
    static Static<Waiting> waiting;
    // On a thread of its own, so that a hold-up fails the test rather than hanging it.
    auto made = std::make_shared<std::promise<void>>();
    std::thread([made] {
        *waiting;
        made->set_value();
    }).detach();
    ASSERT_EQ(made->get_future().wait_for(5s), std::future_status::ready);
    EXPECT_EQ(Waiting::value, 5);
    EXPECT_EQ(waiting.Find(), &*waiting);
}

} // namespace
} // namespace fennick
