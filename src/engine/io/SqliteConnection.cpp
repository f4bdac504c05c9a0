#include "engine/io/SqliteConnection.h"

#include <sqlite3.h>

#include <string>

#include "engine/io/SqliteError.h"

namespace engine {

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE;
    const int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // Even a failed open may hand back a handle, which carries the message.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError("cannot open " + file.string() + ": " + message, rc);
    }
}

SqliteConnection::~SqliteConnection() {
    // Statements are owned by callers and are gone by now, so a plain close succeeds.
    sqlite3_close(db_);
}

void SqliteConnection::Execute(std::string_view sql) {
    SqliteStatement statement(db_, sql);
    while (statement.Step()) {
    }
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) {
    return {db_, sql};
}

void SqliteConnection::SetBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(db_, static_cast<int>(timeout.count()));
}

bool SqliteConnection::InTransaction() const {
    return sqlite3_get_autocommit(db_) == 0;
}

void SqliteConnection::RollbackQuietly() noexcept {
    if (InTransaction()) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace engine
