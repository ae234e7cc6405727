#include "platform/store/SqliteStorage.h"

#include "engine/core/Log.h"
#include "platform/PlatformError.h"
#include "platform/store/Database.h"

#include <fcntl.h>
#include <unistd.h>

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

fs::path JournalOf(const fs::path& file) {
    return file.native() + "-journal";
}

StoredEntries ReadEntries(const fs::path& file) {
    Database database(file);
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

StoredEntries SqliteStorage::ReadAll() {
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
    // A connection for each commit: one that found the folder read-only would never try to write again.
    Database database(_file);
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
}

void SqliteStorage::LockFolder() {
    if (!_lock) {
        fs::create_directories(_folder);
        _lock.emplace(_folder);
    }
}

void SqliteStorage::MoveAside() {
    if (IsTaken(_file)) {
        fs::path aside;
        for (int number = 1; aside.empty() || IsTaken(aside) || IsTaken(JournalOf(aside)); ++number) {
            aside = _folder / fmt::format("store.unreadable-{}.sqlite", number);
        }
        fs::rename(_file, aside);
        if (IsTaken(JournalOf(_file))) {
            fs::rename(JournalOf(_file), JournalOf(aside));
        }
        Log::Warning("The old store is kept as {}", aside.string());
    }
    _isUnseen = false;
}

} // namespace fennick::platform
