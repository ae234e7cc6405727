#pragma once

#include "engine/device/Storage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>

struct sqlite3;

namespace fennick::platform {

/// A failure of the database, which tells whether another connection held it busy.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isBusy) : std::runtime_error(message), _isBusy(isBusy) {}

    /// Nothing is wrong with the file: another program has it locked.
    bool IsBusy() const { return _isBusy; }

private:
    bool _isBusy;
};

/// An open SQLite file. Every failure is a `DatabaseError`, and closing rolls back what was not committed.
class Database {
public:
    using Row = std::span<const StoredValue>;

    /// Makes the file if there is none, and opens it for reading only if it may not be written.
    explicit Database(std::filesystem::path file);

    /// Runs one statement. A blob is read as text, and NULL as NaN, which is how SQLite keeps one.
    void Run(const char* sql, std::initializer_list<StoredValue> parameters = {},
             const std::function<void(Row)>& onRow = {});

    /// Between a `BEGIN` and the `COMMIT` or `ROLLBACK` that ends it, or the failure that does.
    bool IsInTransaction() const;

    /// Closing leaves a write-ahead log as it is, where the last connection would otherwise fold it into the file.
    void KeepLogOnClose();

private:
    void Check(int result) const;

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace fennick::platform
