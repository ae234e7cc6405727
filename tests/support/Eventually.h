#pragma once

#include <chrono>
#include <thread>

namespace fennick {

/// Waits in real time for another process or thread. It gives up only after longer than a busy machine could need.
template <class Condition>
bool Eventually(Condition isMet) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!isMet()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace fennick
