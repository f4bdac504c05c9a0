/*
 * Wraps one compiled statement from preparation to finalizing and turns SQLite's result codes into
 * exceptions. A caller binds values, calls Step until it returns false, reads columns while it
 * returns true, and calls Reset before binding for another run. The connection pointer is
 * borrowed, and is kept for error messages; the statement handle is owned, so the connection must
 * outlive this object.
 */
#include "engine/io/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "engine/io/SqliteError.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed along, so the view need not end in a zero byte.
    const int rc =
        sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // A failed prepare leaves no statement behind.
        throw SqliteError("cannot prepare \"" + std::string(sql) + "\": " + sqlite3_errmsg(db_),
                          rc);
    }
}

SqliteStatement::~SqliteStatement() {
    // Finalizing null does nothing, which covers a moved-from object.
    sqlite3_finalize(stmt_);
}

// The source is left with null handles, so just one of the two objects finalizes the statement.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this test, a self-move would finalize the statement and then keep nothing.
    if (this != &other) {
        sqlite3_finalize(stmt_);
        db_ = std::exchange(other.db_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

// The message is the connection's latest error, so this must run right after the failing call,
// before another call on the connection replaces it.
void SqliteStatement::Check(int rc, std::string_view what) const {
    if (rc != SQLITE_OK) {
        throw SqliteError(std::string(what) + ": " + sqlite3_errmsg(db_), rc);
    }
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value), "cannot bind an integer");
}

void SqliteStatement::Bind(int index, double value) {
    Check(sqlite3_bind_double(stmt_, index, value), "cannot bind a number");
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // An explicit length, so the text is taken byte for byte; SQLITE_TRANSIENT makes SQLite copy
    // it, so the caller's buffer may go away before the statement runs.
    Check(
        sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
        "cannot bind a text");
}

// SQLITE_STATIC makes SQLite keep the caller's pointer instead of a copy.
void SqliteStatement::BindUnowned(int index, std::string_view text) {
    Check(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8),
          "cannot bind a text");
}

void SqliteStatement::BindNull(int index) {
    Check(sqlite3_bind_null(stmt_, index), "cannot bind null");
}

// Statements that return no rows, such as an INSERT, do their whole work in the first call and
// give false.
bool SqliteStatement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // The quoted SQL still shows its placeholders, so bound values do not end up in the message.
    throw SqliteError(
        std::string("cannot run \"") + sqlite3_sql(stmt_) + "\": " + sqlite3_errmsg(db_), rc);
}

void SqliteStatement::Reset() {
    // The result of reset repeats the last step's error, which Step already reported.
    sqlite3_reset(stmt_);
    // A reset alone keeps the old bindings; clearing them makes a parameter left unbound next time
    // NULL, and drops pointers from BindUnowned.
    sqlite3_clear_bindings(stmt_);
}

// Ask for the type before reading the value: once a read has converted the column, SQLite no
// longer defines what type it reports.
SqliteStatement::ColumnType SqliteStatement::TypeOf(int column) const {
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return ColumnType::Integer;
        case SQLITE_FLOAT:
            return ColumnType::Float;
        case SQLITE_TEXT:
            return ColumnType::Text;
        case SQLITE_BLOB:
            return ColumnType::Blob;
        default:
            return ColumnType::Null;
    }
}

// SQLite converts instead of failing, so NULL reads as 0; callers that care check TypeOf first.
std::int64_t SqliteStatement::Int64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

double SqliteStatement::Double(int column) const {
    return sqlite3_column_double(stmt_, column);
}

// NULL and empty text both come back as an empty string; TypeOf tells them apart.
std::string SqliteStatement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    // Read the size after the text: asking for the text may convert the value first.
    const int size = sqlite3_column_bytes(stmt_, column);
    if (text == nullptr || size <= 0) {
        return {};
    }
    // Copied by length, so embedded zero bytes survive and the result stays valid after the next
    // Step.
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

}  // namespace engine
