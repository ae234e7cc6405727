/*
 * Answers questions about the running process from Linux's `/proc` and the environment, tunes its
 * allocator, and turns quit signals into a flag. The signal handler and `QuitSignals` share one
 * process-wide flag: the handler only sets it, and the game has to ask for it through
 * `WasReceived`.
 */
#include "platform/system/Process.h"

#include "platform/PlatformError.h"

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <sstream>
#include <unistd.h>

namespace fennick::platform {
namespace {

std::atomic<bool> wasSignalled = false;

std::filesystem::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::filesystem::path ShippedAssetFolder() {
    // The link leads to the program itself, so the working directory plays no part.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::filesystem::path DefaultDataFolder() {
    // An unset, empty or relative value is not absolute, and falls through to the next choice.
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "fennick";
    }
    if (const auto home = PathFromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local/share/fennick";
    }
    throw PlatformError("There is no home folder to save the game in; name a folder with --data-dir.");
}

double MillisecondsSinceStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The program's name comes second, in parentheses, and may itself hold spaces and parentheses.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return -1;
    }
    // The start time, in clock ticks after boot, is the 22nd field and the 20th after the name.
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    // Reads until `field` holds the 20th value. If the line runs short, the stream fails and the
    // check below gives -1.
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    timespec now{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!fields || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1;
    }
    // With 100 ticks a second, a start at tick 5000 is 50 s after boot; if the clock now says
    // 50.25 s, the result is 250 ms. CLOCK_BOOTTIME is used because it counts time spent
    // suspended, as the start time does.
    const double startedAt = std::stod(field) / static_cast<double>(ticksPerSecond);
    return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - startedAt) * 1000;
}

void KeepFreedMemory() {
    // Up to 1 GiB may lie free at the top of the heap before it is given back. Blocks of less than
    // 32 MiB normally come from the heap; larger ones may still be mapped singly and go back when
    // freed.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

QuitSignals::QuitSignals() {
    // Cleared before the handlers are set, so that a signal from an earlier instance does not
    // count and a new one is not lost.
    wasSignalled = false;
    struct sigaction action = {};
    action.sa_handler = [](int) { wasSignalled = true; };
    // Lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &_formerInterrupt);
    sigaction(SIGTERM, &action, &_formerTerminate);
}

QuitSignals::~QuitSignals() {
    // Puts back what the constructor found, so nested instances have to end in reverse order.
    sigaction(SIGINT, &_formerInterrupt, nullptr);
    sigaction(SIGTERM, &_formerTerminate, nullptr);
}

bool QuitSignals::WasReceived() const {
    return wasSignalled;
}

} // namespace fennick::platform
