#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/io/KeyValueStore.h"
#include "engine/io/SqliteConnection.h"

namespace engine {

// The key-value store's file: one SQLite table of typed entries. Every failure throws
// SqliteError; Kind::Corrupt means the file is not a usable store of ours and may be replaced.
class SqlitePrefsFile {
  public:
    using Values = std::map<std::string, KeyValueStore::Value>;

    // Opens the file (creating an empty store if it is new), checks it and its schema.
    explicit SqlitePrefsFile(const std::filesystem::path& file);

    // Every entry. A row whose value does not fit its type is skipped with a warning, so one
    // bad value does not cost the player everything else; an unknown type tag means the file
    // was written by something else, and throws as corrupt.
    Values Load();

    // One transaction: everything, or nothing if it throws. With clearAll every row goes
    // first; then each key in `keys` is written from `values`, or deleted if absent there.
    void Write(bool clearAll, const std::set<std::string>& keys, const Values& values);

    SqliteConnection& connection() { return db_; }

  private:
    void CheckIntegrity();
    void CheckOrCreateSchema();
    bool HasExpectedTable();
    void UseDurableJournal();

    std::filesystem::path file_;
    SqliteConnection db_;
};

}  // namespace engine
