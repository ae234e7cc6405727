#pragma once

#include "engine/device/Clock.h"
#include "engine/device/Storage.h"

#include <memory>

namespace fennick::inline engine {

/// Everything the engine needs from outside. The defaults need no hardware; a platform replaces them.
struct Devices {
    std::shared_ptr<Clock> clock = std::make_shared<SimulatedClock>();
    std::shared_ptr<Storage> storage = std::make_shared<MemoryStorage>();
};

} // namespace fennick::inline engine
