/*
 * Wraps SQLite so that failures surface as exceptions and statements take and return
 * `StoredValue`s. `Run` carries a statement through its whole life: it prepares the text, fills
 * the placeholders through `Bind`, steps through the rows, which `Column` converts, and finalizes.
 * The result codes go through `Check`, which reads the message from the connection, so it has to
 * run before another call on that connection replaces it.
 */
#include "platform/store/Database.h"

#include <sqlite3.h>

#include <limits>
#include <vector>

namespace fennick::platform {
namespace {

int Bind(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes no copy, so the text has to outlive the statement. It does in `Run`,
    // whose parameters last until the call ends.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

StoredValue Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, index);
    case SQLITE_NULL:
        return std::numeric_limits<double>::quiet_NaN();
    default:
        // The text is asked for before its length, because that call may convert the value and so
        // change the byte count. An empty blob gives null, hence the fallback to an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
    }
}

} // namespace

Database::Database(std::filesystem::path file) : _file(std::move(file)), _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    // Absolute, because SQLite takes a name that begins with "file:" for a URI.
    const int result = sqlite3_open(std::filesystem::absolute(_file).c_str(), &connection);
    // Owned before the check: SQLite usually hands out a connection even when opening fails, and
    // it both holds the message and has to be closed.
    _connection.reset(connection);
    Check(result);
}

void Database::Run(const char* sql, std::initializer_list<StoredValue> parameters,
                   const std::function<void(Row)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    // Finalizes the statement also when a bind, a step or `onRow` throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);
    for (int index = 0; const StoredValue& parameter : parameters) {
        // SQLite counts parameters from 1, so the index goes up before it is used.
        Check(Bind(statement, ++index, parameter));
    }

    // One buffer serves every row, so the span that `onRow` gets holds its values only until the
    // callback returns.
    std::vector<StoredValue> row(sqlite3_column_count(statement));
    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
        for (int index = 0; StoredValue & value : row) {
            value = Column(statement, index++);
        }
        if (onRow) {
            onRow(row);
        }
    }
    // The loop ends on SQLITE_DONE or on a failure, and only here are the two told apart.
    Check(result);
}

bool Database::IsInTransaction() const {
    return sqlite3_get_autocommit(_connection.get()) == 0;
}

void Database::KeepLogOnClose() {
    Check(sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw DatabaseError(_file.string() + ": " + sqlite3_errmsg(_connection.get()), result == SQLITE_BUSY);
    }
}

} // namespace fennick::platform
