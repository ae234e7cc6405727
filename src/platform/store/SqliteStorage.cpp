#include "platform/store/SqliteStorage.h"

#include "engine/core/Log.h"
#include "platform/PlatformError.h"
#include "platform/store/Database.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace fennick::platform {
namespace {

namespace fs = std::filesystem;

bool IsTaken(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

/// As the process's effective user, which is the one that SQLite writes as.
bool MayWrite(const fs::path& path) {
    return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

/// What SQLite may keep beside a file: a rollback journal, or a write-ahead log with its index.
constexpr std::array CompanionSuffixes = {"-journal", "-wal", "-shm"};

fs::path CompanionOf(const fs::path& file, const char* suffix) {
    return file.native() + suffix;
}

StoredEntries ReadEntries(const fs::path& file) {
    Database database(file);
    // A damaged file is moved aside with its log as it found them.
    database.KeepLogOnClose();
    database.Run("PRAGMA busy_timeout = 1000");
    database.Run("PRAGMA integrity_check(1)", {}, [&](Database::Row verdict) {
        if (verdict[0] != StoredValue("ok")) {
            throw DatabaseError(file.string() + ": the file is damaged", false);
        }
    });

    // A run that died during its first commit leaves a database with nothing in it.
    bool isBlank = true;
    database.Run("SELECT 1 FROM sqlite_schema", {}, [&](Database::Row) { isBlank = false; });

    StoredEntries entries;
    if (!isBlank) {
        database.Run("SELECT key, value FROM entries WHERE typeof(key) = 'text'", {},
                     [&](Database::Row row) { entries.emplace(std::get<std::string>(row[0]), row[1]); });
    }
    return entries;
}

} // namespace

SqliteStorage::SqliteStorage(fs::path dataFolder) : _folder(std::move(dataFolder)), _file(_folder / "store.sqlite") {
    try {
        LockFolder();
    } catch (const std::system_error& error) {
        Log::Error("The data folder cannot be used, so the game starts afresh and keeps no progress until it can be "
                   "used: {}",
                   error.what());
        _isUnseen = true;
        return;
    }
    // SQLite writes its journal beside the file, so both have to be writable.
    for (const fs::path& path : {_folder, _file}) {
        if (IsTaken(path) && !MayWrite(path)) {
            Log::Warning("{} cannot be written, so the game plays on but keeps no progress until it can be",
                         path.string());
            break;
        }
    }
}

SqliteStorage::~SqliteStorage() {
    Disconnect();
}

StoredEntries SqliteStorage::ReadAll() {
    Disconnect();
    if (_isUnseen) {
        return {};
    }
    try {
        return IsTaken(_file) ? ReadEntries(_file) : StoredEntries();
    } catch (const std::runtime_error& error) {
        if (const auto* failure = dynamic_cast<const DatabaseError*>(&error); failure && failure->IsBusy()) {
            throw PlatformError("Another program is using " + _file.string() + ".");
        }
        Log::Error("The saved progress cannot be read, so the game starts afresh: {}", error.what());
    }
    _isUnseen = true;
    try {
        MoveAside();
    } catch (const fs::filesystem_error& error) {
        Log::Warning("It stays where it is for now: {}", error.what());
    }
    return {};
}

void SqliteStorage::Write(const StoreChanges& changes) {
    LockFolder();
    if (_isUnseen) {
        MoveAside();
    }
    try {
        Database& database = Connection();
        database.Run("BEGIN IMMEDIATE");
        database.Run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
        for (const auto& [key, value] : changes) {
            if (value) {
                database.Run("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)", {key, *value});
            } else {
                database.Run("DELETE FROM entries WHERE key = ?", {key});
            }
        }
        database.Run("COMMIT");
    } catch (...) {
        // The next try opens afresh: a connection that found the file or folder read-only would never write again.
        Disconnect();
        throw;
    }
}

Database& SqliteStorage::Connection() {
    if (!_connection) {
        Database& database = _connection.emplace(_file);
        bool isLogged = false;
        database.Run("PRAGMA journal_mode = WAL", {},
                     [&](Database::Row mode) { isLogged = mode[0] == StoredValue("wal"); });
        // Only with the log is a commit that skips the disk's flush still whole after a crash.
        if (isLogged) {
            database.Run("PRAGMA synchronous = NORMAL");
        }
    }
    return *_connection;
}

void SqliteStorage::Disconnect() noexcept {
    if (!_connection) {
        return;
    }
    try {
        if (_connection->IsInTransaction()) {
            _connection->Run("ROLLBACK");
        }
        _connection->Run("PRAGMA journal_mode = DELETE");
    } catch (...) { // NOLINT(bugprone-empty-catch): the file keeps its log, which the next open reads
    }
    _connection.reset();
}

void SqliteStorage::LockFolder() {
    if (!_lock) {
        fs::create_directories(_folder);
        _lock.emplace(_folder);
    }
}

void SqliteStorage::MoveAside() {
    const auto isFree = [](const fs::path& file) {
        return !IsTaken(file) && std::ranges::none_of(CompanionSuffixes, [&](const char* suffix) {
            return IsTaken(CompanionOf(file, suffix));
        });
    };
    if (IsTaken(_file)) {
        fs::path aside;
        for (int number = 1; aside.empty() || !isFree(aside); ++number) {
            aside = _folder / fmt::format("store.unreadable-{}.sqlite", number);
        }
        fs::rename(_file, aside);
        for (const char* suffix : CompanionSuffixes) {
            if (IsTaken(CompanionOf(_file, suffix))) {
                fs::rename(CompanionOf(_file, suffix), CompanionOf(aside, suffix));
            }
        }
        Log::Warning("The old store is kept as {}", aside.string());
    }
    _isUnseen = false;
}

} // namespace fennick::platform
