/*
 * Starts `xdg-open` on an address without holding up the game, and logs an error if it cannot be
 * started.
 */
#include "platform/system/DesktopBrowser.h"

#include "engine/core/Log.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fennick::platform {

void DesktopBrowser::Show(const std::string& address) {
    // Local copies, because the argument array takes pointers to writable characters.
    std::string program = "xdg-open";
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};

    // The browser may outlive the game, and must not hold its files and locks.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    pid_t child = 0;
    // The error comes back as the result, not in `errno`.
    const int error = posix_spawnp(&child, program.c_str(), &files, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&files);

    if (error != 0) {
        Log::Error("{} could not be opened ({}: {}).", address, program, std::strerror(error));
        return;
    }
    // Somebody has to wait for the child, or it would stay a zombie after it ends. A detached
    // thread does so without blocking the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace fennick::platform
