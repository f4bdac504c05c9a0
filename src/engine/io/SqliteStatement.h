#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement. Values always go in through Bind, so nothing a caller passes can
// change what the SQL does. Every failure throws SqliteError.
class SqliteStatement {
  public:
    enum class ColumnType { Integer, Float, Text, Blob, Null };

    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1, as in SQL.
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view text);
    // Without a copy: the text must stay as it is until the statement has run and is reset or
    // bound anew (a board's half megabyte need not be copied once more for each save).
    void BindUnowned(int index, std::string_view text);
    void BindNull(int index);

    // True while there is a row to read; false once the statement is done.
    bool Step();
    // Makes the statement ready to run again; bindings are cleared.
    void Reset();

    // Columns count from 0, as in SQLite.
    ColumnType TypeOf(int column) const;
    std::int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;

  private:
    void Check(int rc, std::string_view what) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
