#pragma once

#include "engine/device/Browser.h"
#include "engine/device/Clock.h"
#include "engine/device/Display.h"
#include "engine/device/Haptics.h"
#include "engine/device/Notifications.h"
#include "engine/device/OperatingSystem.h"
#include "engine/device/Reports.h"
#include "engine/device/SoundOutput.h"
#include "engine/device/Storage.h"

#include <memory>

namespace fennick::inline engine {

/// Everything the engine needs from outside. The defaults need no hardware; a platform replaces them.
struct Devices {
    // Stands still until something calls Advance on it.
    std::shared_ptr<Clock> clock = std::make_shared<SimulatedClock>();
    // Entries last as long as this object, so handing the same pointer to another engine keeps
    // them.
    std::shared_ptr<Storage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<SoundOutput> sound = std::make_shared<SoundOutput>();
    std::shared_ptr<Haptics> haptics = std::make_shared<Haptics>();
    std::shared_ptr<OperatingSystem> system = std::make_shared<OperatingSystem>();
    std::shared_ptr<Notifications> notifications = std::make_shared<Notifications>();
    std::shared_ptr<Browser> browser = std::make_shared<Browser>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<Publisher> publisher = std::make_shared<Publisher>();
    std::shared_ptr<Display> display;
};

} // namespace fennick::inline engine
