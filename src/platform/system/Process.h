#pragma once

#include <csignal>
#include <filesystem>

namespace fennick::platform {

/// The folder `assets` beside the running program.
std::filesystem::path ShippedAssetFolder();

/// `fennick` in $XDG_DATA_HOME, or else in ~/.local/share. Throws a `PlatformError` if neither is known.
std::filesystem::path DefaultDataFolder();

/// Since the process was started, by the kernel's reckoning, to a hundredth of a second or so. Negative if unknown.
double MillisecondsSinceStart();

/// Has the allocator keep what is freed. Software GL frees and takes back large blocks in every frame, and is up to
/// three times slower when they go back to the system in between.
void KeepFreedMemory();

/// While it lives, SIGINT and SIGTERM ask the game to quit.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    bool WasReceived() const;

private:
    struct sigaction _formerInterrupt = {};
    struct sigaction _formerTerminate = {};
};

} // namespace fennick::platform
