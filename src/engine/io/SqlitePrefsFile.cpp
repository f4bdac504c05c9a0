#include "engine/io/SqlitePrefsFile.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/SqliteError.h"

namespace engine {

namespace {

using Column = SqliteStatement::ColumnType;

// Marks the file as ours (the bytes spell "NUMS"), so a foreign database at our path is
// recognised rather than read as an odd store.
constexpr std::int64_t kApplicationId = 0x4E554D53;
constexpr std::int64_t kSchemaVersion = 1;

// Type tags as stored; they are part of the file format.
constexpr std::int64_t kTagInt = 1;
constexpr std::int64_t kTagFloat = 2;
constexpr std::int64_t kTagString = 3;

std::int64_t TagOf(const KeyValueStore::Value& value) {
    switch (value.index()) {
        case 0:
            return kTagInt;
        case 1:
            return kTagFloat;
        default:
            return kTagString;
    }
}

std::string_view TagName(std::int64_t tag) {
    switch (tag) {
        case kTagInt:
            return "int";
        case kTagFloat:
            return "float";
        default:
            return "string";
    }
}

std::string_view ColumnName(Column type) {
    switch (type) {
        case Column::Integer:
            return "integer";
        case Column::Float:
            return "real";
        case Column::Text:
            return "text";
        case Column::Blob:
            return "blob";
        case Column::Null:
            return "null";
    }
    return "null";
}

std::int64_t PragmaInt(SqliteConnection& db, std::string_view pragma) {
    SqliteStatement statement = db.Prepare(pragma);
    return statement.Step() ? statement.Int64(0) : 0;
}

// The value of one row, if it fits its tag.
std::optional<KeyValueStore::Value> ReadValue(const SqliteStatement& row, std::int64_t tag) {
    const Column type = row.TypeOf(2);
    if (tag == kTagInt && type == Column::Integer) {
        const std::int64_t value = row.Int64(2);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return KeyValueStore::Value{static_cast<int>(value)};
        }
    } else if (tag == kTagFloat && type == Column::Float) {
        return KeyValueStore::Value{static_cast<float>(row.Double(2))};
    } else if (tag == kTagFloat && type == Column::Null) {
        // SQLite keeps a bound NaN as NULL.
        return KeyValueStore::Value{std::numeric_limits<float>::quiet_NaN()};
    } else if (tag == kTagString && type == Column::Text) {
        return KeyValueStore::Value{row.Text(2)};
    }
    return std::nullopt;
}

}  // namespace

SqlitePrefsFile::SqlitePrefsFile(const std::filesystem::path& file, Access access,
                                 std::chrono::milliseconds openWait)
    : file_(file), access_(access), db_(file, access) {
    if (Writable() && db_.IsReadOnly()) {
        // SQLite quietly opens a write-protected file for reading; every save would then fail.
        throw SqliteError(SqliteError::Kind::Unavailable, "it is write-protected");
    }
    db_.SetBusyTimeout(openWait);
    CheckIntegrity();
    CheckOrCreateSchema();
    if (Writable()) {
        CheckWritable();
    }
    db_.SetBusyTimeout(kSaveBusyTimeout);
}

void SqlitePrefsFile::CheckWritable() {
    // In WAL mode another program's write transaction does not stop a reader, so the progress
    // would load fine and then no save of the run would land; only taking the lock tells.
    db_.Execute("BEGIN IMMEDIATE");
    db_.RollbackQuietly();
}

void SqlitePrefsFile::CheckIntegrity() {
    // A file that is not a database at all fails right here, as corrupt. The full check, not
    // the quick one: only it sees a key index that no longer finds its row, and a save into
    // such a file adds a second row for the key that the next start does not read.
    SqliteStatement check = db_.Prepare("PRAGMA integrity_check");
    std::vector<std::string> problems;
    while (check.Step()) {
        std::string line = check.Text(0);
        if (line != "ok") {
            problems.push_back(std::move(line));
        }
    }
    if (!problems.empty()) {
        throw SqliteError(SqliteError::Kind::Corrupt,
                          "the integrity check failed: " + problems.front());
    }
}

bool SqlitePrefsFile::HasExpectedTable() {
    struct Expected {
        std::string_view name;
        bool primaryKey;
    };
    constexpr Expected kColumns[] = {{"key", true}, {"type", false}, {"value", false}};
    SqliteStatement info = db_.Prepare("PRAGMA table_info(prefs)");
    std::size_t count = 0;
    while (info.Step()) {
        if (count >= std::size(kColumns)) {
            return false;
        }
        const Expected& expected = kColumns[count];
        // table_info rows: cid, name, type, notnull, dflt_value, pk.
        if (info.Text(1) != expected.name || (info.Int64(5) != 0) != expected.primaryKey) {
            return false;
        }
        ++count;
    }
    return count == std::size(kColumns);
}

void SqlitePrefsFile::CheckOrCreateSchema() {
    const std::int64_t applicationId = PragmaInt(db_, "PRAGMA application_id");
    const std::int64_t version = PragmaInt(db_, "PRAGMA user_version");
    const std::int64_t objects = PragmaInt(db_, "SELECT count(*) FROM sqlite_schema");

    if (applicationId == 0 && version == 0 && objects == 0) {
        if (!Writable()) {
            hasTable_ = false;
            return;
        }
        UseDurableJournal();
        // New (or empty) file. One transaction, so a crash here leaves it empty, not half made.
        db_.Execute("BEGIN IMMEDIATE");
        try {
            db_.Execute(
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                "value)");
            db_.Execute("PRAGMA application_id=" + std::to_string(kApplicationId));
            db_.Execute("PRAGMA user_version=" + std::to_string(kSchemaVersion));
            db_.Execute("COMMIT");
        } catch (...) {
            db_.RollbackQuietly();
            throw;
        }
        return;
    }
    if (applicationId != kApplicationId) {
        throw SqliteError(SqliteError::Kind::Corrupt, "it is a database of another program");
    }
    const bool newer = version > kSchemaVersion;
    const std::string versions = "its schema version is " + std::to_string(version) +
                                 ", this version of the game knows " +
                                 std::to_string(kSchemaVersion);
    if (newer && Writable()) {
        // Closing would copy the log into the file, and the newer game may want both as they
        // are. An empty log, one that we just made, goes again with a normal close.
        std::error_code ec;
        const std::uintmax_t log = std::filesystem::file_size(file_.string() + "-wal", ec);
        if (!ec && log > 0) {
            db_.KeepLogOnClose();
        }
        throw SqliteError(SqliteError::Kind::Newer, versions);
    }
    if (version < kSchemaVersion) {
        throw SqliteError(SqliteError::Kind::Corrupt, versions);
    }
    if (!HasExpectedTable()) {
        throw SqliteError(newer ? SqliteError::Kind::Newer : SqliteError::Kind::Corrupt,
                          newer ? versions + ", and its prefs table is not one it can read"
                                : "its prefs table has the wrong shape");
    }
    if (Writable()) {
        UseDurableJournal();
    }
}

void SqlitePrefsFile::UseDurableJournal() {
    // Only once the file is known to be ours: switching the journal rewrites its header, and a
    // file that gets moved aside should keep the bytes it had.
    // WAL commits by appending to the log and leaves the main file alone until a checkpoint.
    // NORMAL syncs only at checkpoints, so a flush during play does not wait for the disk: the
    // store can never be corrupted this way, and a killed game loses nothing it committed; only
    // a power cut or a crash of the system can take back the last moves before a checkpoint.
    db_.Execute("PRAGMA journal_mode=WAL");
    db_.Execute("PRAGMA synchronous=NORMAL");
}

SqlitePrefsFile::Values SqlitePrefsFile::Load() {
    Values values;
    if (!hasTable_) {
        return values;
    }
    SqliteStatement rows = db_.Prepare("SELECT key, type, value FROM prefs");
    while (rows.Step()) {
        if (rows.TypeOf(0) != Column::Text) {
            Debug::LogWarning("store " + file_.string() + ": skipped a row whose key is " +
                              std::string(ColumnName(rows.TypeOf(0))) + ", not text");
            continue;
        }
        std::string key = rows.Text(0);
        const auto skip = [this, &key](const std::string& why) {
            Debug::LogWarning("store " + file_.string() + ": key \"" + key + "\" " + why +
                              "; it reads as missing until it is written again");
        };
        if (rows.TypeOf(1) != Column::Integer) {
            skip("has a type tag that is no number");
            continue;
        }
        const std::int64_t tag = rows.Int64(1);
        if (tag != kTagInt && tag != kTagFloat && tag != kTagString) {
            // Perhaps a type that a later version added: the row stays on disk as it is unless
            // that key is written again.
            skip("has the unknown type tag " + std::to_string(tag));
            continue;
        }
        std::optional<KeyValueStore::Value> value = ReadValue(rows, tag);
        if (!value) {
            const bool tooBig = tag == kTagInt && rows.TypeOf(2) == Column::Integer;
            skip("is tagged " + std::string(TagName(tag)) + " but holds " +
                 (tooBig ? std::to_string(rows.Int64(2)) + ", beyond an int"
                         : std::string(ColumnName(rows.TypeOf(2)))));
            continue;
        }
        values.emplace(std::move(key), std::move(*value));
    }
    return values;
}

void SqlitePrefsFile::Write(bool clearAll, const std::set<std::string>& keys,
                            const Values& values) {
    SqliteStatement upsert = db_.Prepare(
        "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    SqliteStatement erase = db_.Prepare("DELETE FROM prefs WHERE key = ?1");

    db_.Execute("BEGIN IMMEDIATE");
    try {
        if (clearAll) {
            db_.Execute("DELETE FROM prefs");
        }
        for (const std::string& key : keys) {
            const auto it = values.find(key);
            if (it == values.end()) {
                erase.Bind(1, key);
                erase.Step();
                erase.Reset();
                continue;
            }
            upsert.Bind(1, key);
            upsert.Bind(2, TagOf(it->second));
            std::visit(
                [&upsert](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) {
                        upsert.Bind(3, static_cast<std::int64_t>(v));
                    } else if constexpr (std::is_same_v<T, float>) {
                        upsert.Bind(3, static_cast<double>(v));
                    } else {
                        // The store's own value, unchanged until this write is over.
                        upsert.BindUnowned(3, std::string_view(v));
                    }
                },
                it->second);
            upsert.Step();
            upsert.Reset();
        }
        db_.Execute("COMMIT");
    } catch (...) {
        db_.RollbackQuietly();
        throw;
    }
}

}  // namespace engine
