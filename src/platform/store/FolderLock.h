#pragma once

#include <filesystem>

namespace fennick::platform {

/// Keeps other copies of the game out of a folder. The lock is on the folder itself, so it works where nothing can
/// be written, and the system drops it however the process ends.
class FolderLock {
public:
    /// Throws a `PlatformError` if another copy holds the lock, and a `std::system_error` if there is no such folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

} // namespace fennick::platform
