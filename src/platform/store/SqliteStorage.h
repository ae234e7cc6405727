#pragma once

#include "engine/device/Storage.h"
#include "platform/store/Database.h"
#include "platform/store/FolderLock.h"

namespace fennick::platform {

/// Keeps the entries in `store.sqlite` in the data folder, and other copies of the game out of that folder.
/// A folder or file that cannot be made or written is reported when the storage is made, and only makes `Write` fail,
/// for as long as it stays so.
///
/// Writes go through one connection that stays open, into a write-ahead log that a commit hands to the system without
/// waiting for the disk. So a commit outlives the process however it ends, `kill -9` included; a power loss may take
/// the last commits with it, but never leaves the file damaged. Closing folds the log into the file and goes back to
/// a rollback journal: a file kept in the log's mode can be read only where its log can be made.
class SqliteStorage final : public Storage {
public:
    /// Throws a `PlatformError` if another copy of the game has the folder.
    explicit SqliteStorage(std::filesystem::path dataFolder);
    ~SqliteStorage() override;
    SqliteStorage(const SqliteStorage&) = delete;
    SqliteStorage& operator=(const SqliteStorage&) = delete;

    /// An unreadable store is reported and moved aside, and reads as empty. Throws a `PlatformError` if another
    /// program keeps it locked.
    StoredEntries ReadAll() override;

    void Write(const StoreChanges& changes) override;

private:
    void LockFolder();

    /// The connection for writing, opened if need be.
    Database& Connection();

    /// Ends what a failed commit left open, and closes the connection, if there is one. Never throws.
    void Disconnect() noexcept;

    /// Gives the file, if there is one, and the files that SQLite keeps beside it a name that nothing else has.
    void MoveAside();

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::optional<FolderLock> _lock;
    std::optional<Database> _connection;

    /// The file may hold progress that this run has not seen, so it has to be moved aside before any write.
    bool _isUnseen = false;
};

} // namespace fennick::platform
