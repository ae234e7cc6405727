#pragma once

#include "engine/device/Storage.h"
#include "platform/store/FolderLock.h"

namespace fennick::platform {

/// Keeps the entries in `store.sqlite` in the data folder, and other copies of the game out of that folder.
/// A folder or file that cannot be made or written is reported when the storage is made, and only makes `Write` fail,
/// for as long as it stays so.
class SqliteStorage final : public Storage {
public:
    /// Throws a `PlatformError` if another copy of the game has the folder.
    explicit SqliteStorage(std::filesystem::path dataFolder);

    /// An unreadable store is reported and moved aside, and reads as empty. Throws a `PlatformError` if another
    /// program keeps it locked.
    StoredEntries ReadAll() override;

    void Write(const StoreChanges& changes) override;

private:
    void LockFolder();

    /// Gives the file, if there is one, a name that nothing else has.
    void MoveAside();

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::optional<FolderLock> _lock;

    /// The file may hold progress that this run has not seen, so it has to be moved aside before any write.
    bool _isUnseen = false;
};

} // namespace fennick::platform
