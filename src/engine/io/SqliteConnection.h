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
    // Opens the file, creating it if it does not exist (its folder must exist).
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // For fixed SQL only: anything that carries outside data goes through Prepare and Bind.
    void Execute(std::string_view sql);
    SqliteStatement Prepare(std::string_view sql);

    // How long a statement waits for another connection's lock before it fails as busy.
    void SetBusyTimeout(std::chrono::milliseconds timeout);
    bool InTransaction() const;
    // Rolls back an open transaction, if any; never throws (it runs on failure paths).
    void RollbackQuietly() noexcept;

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine
