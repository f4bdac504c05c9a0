#include "engine/io/SqliteConnection.h"

#include <sqlite3.h>

#include <cctype>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/io/SqliteError.h"

namespace engine {

namespace {

// A file name as a URI path: every byte outside the unreserved set is escaped, so '?', '#' and
// '%' in a folder name stay part of the name.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    if (ec) {
        absolute = file;
    }
    std::string uri = "file:";
    for (const char c : absolute.string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri.push_back(c);
        } else {
            uri.push_back('%');
            uri.push_back(kHex[byte >> 4]);
            uri.push_back(kHex[byte & 0x0F]);
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Access access) {
    int flags = SQLITE_OPEN_EXRESCODE;
    std::string name = file.string();
    switch (access) {
        case Access::ReadWrite:
            flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
            break;
        case Access::ReadOnly:
            flags |= SQLITE_OPEN_READONLY;
            break;
        case Access::Immutable:
            flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
            name = FileUri(file, "immutable=1");
            break;
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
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

bool SqliteConnection::IsReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

void SqliteConnection::KeepLogOnClose() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void SqliteConnection::RollbackQuietly() noexcept {
    if (InTransaction()) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace engine
