#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "engine/io/SqliteStatement.h"

struct sqlite3;

namespace engine {

// An open SQLite database file. Every failure throws SqliteError.
class SqliteConnection {
  public:
    enum class Access {
        ReadWrite,  // created if it does not exist (its folder must exist)
        ReadOnly,   // must exist; a log beside it is still read, which may need its -shm file
        // Read as a file nothing will change, so no lock and no -shm file are needed: for a
        // folder we cannot write. A log beside the file is not read.
        Immutable
    };

    explicit SqliteConnection(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // For fixed SQL only: anything that carries outside data goes through Prepare and Bind.
    void Execute(std::string_view sql);
    SqliteStatement Prepare(std::string_view sql);

    // How long a statement waits for another connection's lock before it fails as busy.
    void SetBusyTimeout(std::chrono::milliseconds timeout);
    bool InTransaction() const;
    // True when the file could be opened for reading only (it is write-protected).
    bool IsReadOnly() const;
    // Closing normally copies the log back into the file; this leaves both as they are, for a
    // file that is not ours to change.
    void KeepLogOnClose();
    // Rolls back an open transaction, if any; never throws (it runs on failure paths).
    void RollbackQuietly() noexcept;

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine
