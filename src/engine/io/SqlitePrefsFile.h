#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/io/KeyValueStore.h"
#include "engine/io/SqliteConnection.h"
#include "engine/platform/IPrefsStorage.h"

namespace engine {

// The key-value store's file: one SQLite table of typed entries. Every failure throws
// SqliteError; Kind::Corrupt means the file is not a usable store of ours and may be replaced.
class SqlitePrefsFile final : public IPrefsStorage {
  public:
    using Values = std::map<std::string, KeyValueStore::Value>;

    using Access = SqliteConnection::Access;

    // How long a save waits for another connection's lock: long enough to ride out a short
    // write, short enough that a flush does not visibly hang the game.
    static constexpr std::chrono::milliseconds kSaveBusyTimeout{500};

    // Opens the file and checks it and its schema. Opened for writing, a new file becomes an
    // empty store; a file that cannot be written throws as unavailable, and a store of a newer
    // version as Kind::Newer, with the file left exactly as it was. Opened for reading only,
    // nothing is ever written: a new or empty file reads as an empty store, and a newer
    // version's store is read as far as its table is the one we know.
    // While it opens, it waits up to `openWait` for a lock that another connection holds, and
    // then throws as busy. Opened for writing, it takes the write lock once as well: a store
    // that another program is writing would fail every save of the run, so that shows here.
    explicit SqlitePrefsFile(const std::filesystem::path& file, Access access = Access::ReadWrite,
                             std::chrono::milliseconds openWait = kSaveBusyTimeout);

    // Every entry. A row that does not hold a value we know (a key that is not text, a type
    // tag we do not know, a value that does not fit its tag) is skipped with a warning, so one
    // bad row does not cost the player everything else.
    Values Load() override;

    // One transaction: everything, or nothing if it throws. With clearAll every row goes
    // first; then each key in `keys` is written from `values`, or deleted if absent there.
    void Write(bool clearAll, const std::set<std::string>& keys, const Values& values) override;

    SqliteConnection& connection() { return db_; }

  private:
    bool Writable() const { return access_ == Access::ReadWrite; }
    void CheckIntegrity();
    void CheckOrCreateSchema();
    bool HasExpectedTable();
    void UseDurableJournal();
    void CheckWritable();

    std::filesystem::path file_;
    Access access_;
    SqliteConnection db_;
    bool hasTable_ = true;  // false only for an empty file opened for reading
};

}  // namespace engine
