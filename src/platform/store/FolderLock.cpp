#include "platform/store/FolderLock.h"

#include "platform/PlatformError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fennick::platform {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), folder.string());
    }
    // Any other failure means a file system without locks, where playing unguarded beats not playing.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw PlatformError("The game is already running on the data folder " + folder.string() + ".");
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace fennick::platform
