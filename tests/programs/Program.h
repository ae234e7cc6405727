#pragma once

#include "support/TemporaryFolder.h"

#include <optional>
#include <sys/types.h>
#include <vector>

namespace fennick {

/// Another process, working in an empty folder. It is killed if it is still running at the end.
class Program {
public:
    explicit Program(std::vector<std::string> command);
    ~Program();

    void Signal(int signal) const;
    bool IsRunning();

    /// Waits for the end. Death by a signal gives 128 more than its number; no end in good time gives nothing.
    std::optional<int> ExitCode();

    /// Standard output and standard error together.
    std::string Output() const { return ReadFile(_folder.Path() / "output"); }

private:
    TemporaryFolder _folder;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

} // namespace fennick
