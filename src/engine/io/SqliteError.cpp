/*
 * Turns SQLite result codes into the few kinds a caller acts on, and keeps the code beside the
 * kind.
 */
#include "engine/io/SqliteError.h"

#include <sqlite3.h>

namespace engine {

namespace {

// Extended codes carry the primary code in their low byte, so 517 (a busy snapshot) masks to 5 and
// counts as Busy.
SqliteError::Kind KindOf(int code) {
    switch (code & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return SqliteError::Kind::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SqliteError::Kind::Busy;
        default:
            return SqliteError::Kind::Unavailable;
    }
}

}  // namespace

SqliteError::SqliteError(const std::string& message, int code)
    : std::runtime_error(message), kind_(KindOf(code)), code_(code) {}

// For failures found without a result code; a general one is filled in so that code() is never
// SQLITE_OK.
SqliteError::SqliteError(Kind kind, const std::string& message)
    : std::runtime_error(message),
      kind_(kind),
      code_(kind == Kind::Corrupt ? SQLITE_CORRUPT : SQLITE_ERROR) {}

}  // namespace engine
