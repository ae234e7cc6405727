#include "platform/system/Process.h"

#include "platform/PlatformError.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>

namespace fennick::platform {
namespace {

std::atomic<bool> wasSignalled = false;

std::filesystem::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::filesystem::path ShippedAssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::filesystem::path DefaultDataFolder() {
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "fennick";
    }
    if (const auto home = PathFromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local/share/fennick";
    }
    throw PlatformError("There is no home folder to save the game in; name a folder with --data-dir.");
}

void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

QuitSignals::QuitSignals() {
    wasSignalled = false;
    struct sigaction action = {};
    action.sa_handler = [](int) { wasSignalled = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &_formerInterrupt);
    sigaction(SIGTERM, &action, &_formerTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &_formerInterrupt, nullptr);
    sigaction(SIGTERM, &_formerTerminate, nullptr);
}

bool QuitSignals::WasReceived() const {
    return wasSignalled;
}

} // namespace fennick::platform
