/*
 * Runs a command as a child process in a temporary folder, with its output and errors in one file
 * there. IsRunning() collects the exit code once the child has ended, and the other methods go by
 * that stored code.
 */
#include "programs/Program.h"

#include "support/Eventually.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fennick {

Program::Program(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addchdir_np(&files, _folder.Path().c_str());
    // Opened after the change of folder, so the relative name lands in the temporary one.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "output", O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&_id, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), command[0]);
    }
}

Program::~Program() {
    if (IsRunning()) {
        Signal(SIGKILL);
        // Reaps the killed child, which would otherwise stay behind as a zombie.
        waitpid(_id, nullptr, 0);
    }
}

void Program::Signal(int signal) const {
    if (!_exitCode) {
        kill(_id, signal);
    }
}

bool Program::IsRunning() {
    // Once the code is stored the id is not waited for again, as the system may give it to another
    // process.
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !_exitCode;
}

std::optional<int> Program::ExitCode() {
    // Empty if the child is still running when the wait gives up.
    Eventually([this] { return !IsRunning(); });
    return _exitCode;
}

} // namespace fennick
