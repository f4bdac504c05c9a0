/*
 * Exercises KeyValueStore against real SQLite files in a temporary folder. The usual path is to
 * write through one store, end it, and open another on the same path to see what reached the disk.
 * Killed child processes play crashes, and a separate SqliteConnection locks, damages or alters
 * the file behind the store's back. Opening is expected to end in one of four ways: normal use, a
 * damaged file moved aside for an empty one, a file read but never written, or a store held in
 * memory. LogCapture checks what is reported, so it has to exist before the store is opened.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/SqliteConnection.h"
#include "engine/io/SqliteQuarantine.h"
#include "support/AsOrdinaryUser.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::LogCapture;
using engine::LogLevel;

using testing_support::AsOrdinaryUser;
using testing_support::TempDir;

// A file that cannot be opened reads as an empty string, with no error, so callers that need the
// file to exist must check for that themselves.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Truncation makes the given bytes the whole content, whatever was there before.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting lets two listings be compared directly.
    std::sort(names.begin(), names.end());
    return names;
}

// Each test gets a fresh fixture and so its own dir_. Stores local to a test body are destroyed
// before dir_ is.
class KeyValueStoreFile : public testing::Test {
  protected:
    // A folder that does not exist yet: the store creates it.
    fs::path Folder() const { return dir_.path() / "data"; }
    fs::path StorePath() const { return Folder() / "prefs.db"; }
    // Each call makes a separate store on the same path, so what a second one returns has come
    // from the disk. The pointer lets a test close a store early with reset().
    std::unique_ptr<KeyValueStore> Open() const {
        return std::make_unique<KeyValueStore>(StorePath());
    }

    TempDir dir_;
};

TEST_F(KeyValueStoreFile, SavedChangesSurviveReopening) {
    {
        auto store = Open();
        EXPECT_TRUE(store->IsPersistent());
        store->SetInt("level", 12);
        store->SetFloat("volume", 0.75F);
        store->SetString("board", "1,2,3;4,5,6");
        store->SetInt("soon-gone", 1);
        // This key changes type between two saves. The second has to replace the stored type along
        // with the value, or GetInt below would still find 5 instead of its fallback, -1.
        store->SetInt("becomes-text", 5);
        ASSERT_TRUE(store->Save());
        store->DeleteKey("soon-gone");
        store->SetString("becomes-text", "five");
        ASSERT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("level"), 12);
    EXPECT_EQ(store->GetFloat("volume"), 0.75F);
    EXPECT_EQ(store->GetString("board"), "1,2,3;4,5,6");
    EXPECT_FALSE(store->HasKey("soon-gone"));
    EXPECT_EQ(store->GetString("becomes-text"), "five");
    EXPECT_EQ(store->GetInt("becomes-text", -1), -1);
    // Four remain: level, volume, board and becomes-text.
    EXPECT_EQ(store->Entries().size(), 4U);
}

TEST_F(KeyValueStoreFile, DeleteAllIsSavedBeforeLaterWrites) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        ASSERT_TRUE(store->Save());
        // The clearing has to reach the file ahead of the two writes after it. Applied last it
        // would wipe b and c; left out, a would survive.
        store->DeleteAll();
        store->SetInt("b", 20);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->Entries(), (std::map<std::string, KeyValueStore::Value>{{"b", 20}, {"c", 3}}));
}

TEST_F(KeyValueStoreFile, UnsavedChangesAreLostInACrash) {
    {
        auto store = Open();
        store->SetInt("score", 100);
        store->SetString("name", "kept");
        ASSERT_TRUE(store->Save());
        // One overwrite, one new key and one deletion are left pending, so each kind of change is
        // shown to need a Save.
        store->SetInt("score", 999);
        store->SetInt("extra", 1);
        store->DeleteKey("name");
        // Destroyed without Save: what a crash or a kill does.
    }
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("score"), 100);
        EXPECT_EQ(store->GetString("name"), "kept");
        EXPECT_FALSE(store->HasKey("extra"));
        store->DeleteAll();
    }
    auto store = Open();
    EXPECT_EQ(store->Entries().size(), 2U) << "an unsaved DeleteAll is lost too";
}

TEST_F(KeyValueStoreFile, ASaveSurvivesAKilledProcess) {
    // The child opens its own store after the fork, because a SQLite connection must not be
    // carried across one.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        KeyValueStore store(StorePath());
        store.SetInt("saved", 1);
        // At SQLite's usual page size this value spreads over many pages, so the save is more than
        // a single page write.
        store.SetString("board", std::string(64 * 1024, 'b'));
        const bool saved = store.Save();
        store.SetInt("unsaved", 1);
        // The kill is reserved for a successful save. A failed one leaves by _exit(1), which the
        // parent tells apart by the missing signal.
        if (saved) {
            raise(SIGKILL);  // no destructor, no close, no checkpoint
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child's save failed";
    // When the last connection closes normally, SQLite folds the log into the database and removes
    // it. Its presence proves that the store opened next has to recover the data from the log.
    ASSERT_TRUE(fs::exists(StorePath().string() + "-wal")) << "the save is still in the log";

    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_EQ(store->GetString("board").size(), 64U * 1024U);
    EXPECT_FALSE(store->HasKey("unsaved"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0U);
}

TEST_F(KeyValueStoreFile, AwkwardKeysAndValuesRoundTrip) {
    // Quotes, a statement end, parameter markers and LIKE wildcards come back unchanged only if
    // keys and values reach SQL as data, not as statement text. The other rows try non-ASCII text,
    // control characters and a value of over 200 KiB.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"it's", "O'Brien said \"hi\""},
        {"'); DROP TABLE prefs; --", "'; DELETE FROM prefs WHERE '1'='1"},
        {"?1 ?2 :key @v $x", "%_*[]\\"},
        {"", "an empty key is a key"},
        {"empty value", ""},
        {"ключ 数字 🎲", "значение\n\ttabbed\r\nline"},
        {"big board", std::string(200 * 1024, 'x') + "end"},
    };
    // These are compared with == after reopening, so they must return exactly: 1/3 would expose a
    // detour through too few digits, and denorm_min a flush to zero.
    const std::vector<std::pair<std::string, float>> floats = {
        {"max", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"inf", std::numeric_limits<float>::infinity()},
        {"-inf", -std::numeric_limits<float>::infinity()},
        {"third", 1.0F / 3.0F},
    };
    {
        auto store = Open();
        for (const auto& [key, value] : texts) {
            store->SetString(key, value);
        }
        for (const auto& [key, value] : floats) {
            store->SetFloat(key, value);
        }
        // NaN and -0 stay out of the table because == cannot check them: NaN differs from itself,
        // and -0 equals 0. They are checked with isnan and signbit instead.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("-0", -0.0F);
        store->SetInt("int min", std::numeric_limits<int>::min());
        store->SetInt("int max", std::numeric_limits<int>::max());
        ASSERT_TRUE(store->Save());
    }
    LogCapture log;
    auto store = Open();
    for (const auto& [key, value] : texts) {
        // The fallback matches none of the stored texts, so a lost key cannot pass for a stored
        // one.
        EXPECT_EQ(store->GetString(key, "<missing>"), value) << "key " << key;
    }
    for (const auto& [key, value] : floats) {
        EXPECT_EQ(store->GetFloat(key), value) << "key " << key;
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
    // The fallback is positive, so a missing key would fail the sign check.
    EXPECT_TRUE(std::signbit(store->GetFloat("-0", 1.0F)));
    EXPECT_EQ(store->GetInt("int min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("int max"), std::numeric_limits<int>::max());
    // The extra four are nan, -0, int min and int max, which are set outside the two tables.
    EXPECT_EQ(store->Entries().size(), texts.size() + floats.size() + 4);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0U);
}

TEST_F(KeyValueStoreFile, SaveWhileAnotherConnectionHoldsTheLock) {
    auto store = Open();
    store->SetInt("saved", 1);
    ASSERT_TRUE(store->Save());

    auto other = std::make_unique<engine::SqliteConnection>(StorePath());
    // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first
    // statement, and the store's save would go through.
    other->Execute("BEGIN IMMEDIATE");

    LogCapture log;
    EXPECT_TRUE(store->Save()) << "with nothing to write, the lock does not matter";
    EXPECT_EQ(log.Count(LogLevel::Error), 0U);

    store->SetInt("saved", 2);
    store->SetString("new", "value");
    // A failed save must keep its changes pending as well as in memory: the retry below sets
    // nothing again and still has to write both keys.
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "saving failed"));
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetInt("saved"), 2);

    // Ending the transaction releases the write lock, which is all the store was waiting for.
    other->Execute("ROLLBACK");
    other.reset();
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    store.reset();

    auto reopened = Open();
    EXPECT_EQ(reopened->GetInt("saved"), 2);
    EXPECT_EQ(reopened->GetString("new"), "value");
}

TEST_F(KeyValueStoreFile, AFailingSaveWritesNothingAtAll) {
    auto store = Open();
    store->SetInt("old", 1);
    ASSERT_TRUE(store->Save());

    // Let the write of one key fail after others in the same save have already gone in.
    {
        // The trigger is part of the database file, so the store's own connection runs into it.
        // RAISE(ABORT) undoes just the failing statement and leaves the transaction open; the new
        // aa and the deletion of old disappear only if the save is rolled back as a whole.
        engine::SqliteConnection other(StorePath());
        other.Execute(
            "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'zz' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    store->SetInt("aa", 1);
    store->DeleteKey("old");
    store->SetInt("zz", 1);
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
    }
    {
        // A second store, opened while the first still holds its pending changes, sees just what
        // was committed.
        KeyValueStore onDisk(StorePath());
        EXPECT_EQ(onDisk.Entries(), (std::map<std::string, KeyValueStore::Value>{{"old", 1}}));
    }

    // The temporary connection closes at the end of this statement. The retry then has to apply
    // the complete pending set, including the deletion of old.
    engine::SqliteConnection(StorePath()).Execute("DROP TRIGGER refuse");
    EXPECT_TRUE(store->Save());
    KeyValueStore onDisk(StorePath());
    EXPECT_EQ(onDisk.Entries(),
              (std::map<std::string, KeyValueStore::Value>{{"aa", 1}, {"zz", 1}}));
}

TEST_F(KeyValueStoreFile, ABadRowSkipsOnlyItsKey) {
    {
        // The rows to be spoiled are first saved properly, so their type tags are right and just
        // the values are changed below to disagree with them. Record stays good and has to survive
        // its neighbours.
        auto store = Open();
        store->SetInt("Record", 777);
        store->SetInt("bad int", 2);
        store->SetFloat("bad float", 1.5F);
        store->SetString("bad string", "x");
        ASSERT_TRUE(store->Save());
    }
    {
        engine::SqliteConnection other(StorePath());
        other.Execute("UPDATE prefs SET value = 'two' WHERE key = 'bad int'");
        other.Execute("UPDATE prefs SET value = 'one and a half' WHERE key = 'bad float'");
        // This is a blob where text belongs, and its byte ff can never occur in valid UTF-8.
        other.Execute("UPDATE prefs SET value = x'00ff' WHERE key = 'bad string'");
        // 4294967296 is 2^32. Cut down to 32 bits it would be 0 and pass for a real value, so the
        // range has to be checked before narrowing.
        other.Execute("INSERT INTO prefs VALUES('too big', 1, 4294967296)");
        other.Execute("INSERT INTO prefs VALUES('unknown tag', 9, 'x')");
        // The tag itself is text here. Read as an integer, SQLite would turn 'int' into 0 without
        // an error, so the column's type needs checking as well as its value.
        other.Execute("INSERT INTO prefs VALUES('tag no number', 'int', 1)");
    }
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->Entries(), (std::map<std::string, KeyValueStore::Value>{{"Record", 777}}));
    for (const char* key :
         {"bad int", "bad float", "bad string", "too big", "unknown tag", "tag no number"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, key)) << key;
    }
    // A bad row is worth a warning and no more: errors are kept for trouble with the file as a
    // whole.
    EXPECT_EQ(log.Count(LogLevel::Error), 0U);
    for (const std::string& name : FileNames(Folder())) {
        EXPECT_EQ(name.find("corrupt"), std::string::npos) << "nothing is moved aside: " << name;
    }

    // The skipped row is still in the table, so saving this key has to replace it; a plain insert
    // would clash with the old row.
    store->SetInt("bad int", 5);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Open()->GetInt("bad int"), 5);
}

// Each case spoils the file at the store's path in its own way.
struct Spoiler {
    const char* name;
    std::function<void(const fs::path&)> spoil;
};

// googletest finds this by argument-dependent lookup, so it must stay in Spoiler's namespace.
// Failure messages then show the case's name instead of raw bytes.
void PrintTo(const Spoiler& spoiler, std::ostream* out) {
    *out << spoiler.name;
}

// The values alone come to 200 * 100 = 20000 bytes, enough for several pages at the usual page
// size. The store closes on return, so callers can go on to cut or alter the file with no
// connection open.
void SaveSomeEntries(const fs::path& file) {
    KeyValueStore store(file);
    for (int i = 0; i < 200; ++i) {
        store.SetString("key " + std::to_string(i), std::string(100, 'v'));
    }
    store.Save();
}

class KeyValueStoreRecovery : public KeyValueStoreFile,
                              public testing::WithParamInterface<Spoiler> {};

TEST_P(KeyValueStoreRecovery, MovesTheFileAsideAndStartsEmpty) {
    // The store would create the folder itself, but the spoilers put a file there before any store
    // is opened.
    fs::create_directories(Folder());
    GetParam().spoil(StorePath());
    // Taken before the store opens, to compare with the file moved aside. The check for emptiness
    // also catches a spoiler that wrote nothing, since a missing file reads as empty.
    const std::string original = ReadBytes(StorePath());
    ASSERT_FALSE(original.empty());

    LogCapture log;
    auto store = Open();

    const std::vector<std::string> names = FileNames(Folder());
    std::vector<std::string> aside;
    // The date and time come from the clock, so the name is matched by shape. regex_match needs
    // the whole name to fit, which keeps side files with a further ending out of the count.
    std::copy_if(names.begin(), names.end(), std::back_inserter(aside), [](const std::string& n) {
        return std::regex_match(n, std::regex(R"(prefs\.db\.corrupt-\d{8}-\d{6})"));
    });
    // Has to stop the test on failure, because aside[0] is used next.
    ASSERT_EQ(aside.size(), 1U) << testing::PrintToString(names);
    EXPECT_TRUE(ReadBytes(Folder() / aside[0]) == original) << "the old file keeps its bytes";
    EXPECT_TRUE(log.Contains(LogLevel::Error, (Folder() / aside[0]).string()))
        << "the error names where the old file went";

    EXPECT_TRUE(store->IsPersistent());
    EXPECT_TRUE(store->Entries().empty());
    store->SetString("fresh", "start");
    ASSERT_TRUE(store->Save());
    store.reset();

    // A new capture, because the first already holds the error about the damaged file.
    LogCapture reopenLog;
    EXPECT_EQ(Open()->GetString("fresh"), "start");
    EXPECT_EQ(reopenLog.Count(LogLevel::Error), 0U);
}

// The empty first argument leaves the suite without a prefix. The function at the end names each
// test after its Spoiler, so those names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , KeyValueStoreRecovery,
    testing::Values(Spoiler{"Garbage",
                            [](const fs::path& file) {
                                // The fixed seed gives the same bytes on each run, so a failure
                                // can be repeated.
                                std::mt19937 random(7);
                                std::string bytes(8192, '\0');
                                for (char& c : bytes) {
                                    c = static_cast<char>(random() & 0xFF);
                                }
                                WriteBytes(file, bytes);
                            }},
                    Spoiler{"Truncated",
                            [](const fs::path& file) {
                                SaveSomeEntries(file);
                                // Half the file keeps the SQLite header at its start but lacks
                                // later pages, so looking at the header alone would not reveal the
                                // damage.
                                fs::resize_file(file, fs::file_size(file) / 2);
                            }},
                    Spoiler{"ForeignDatabase",
                            [](const fs::path& file) {
                                // A perfectly healthy database, but with none of the store's
                                // tables: being readable by SQLite is not enough to be accepted.
                                engine::SqliteConnection db(file);
                                db.Execute("CREATE TABLE scores(name TEXT, points INTEGER)");
                                db.Execute("INSERT INTO scores VALUES('someone', 10)");
                            }},
                    Spoiler{"TableOfTheWrongShape",
                            [](const fs::path& file) {
                                SaveSomeEntries(file);
                                engine::SqliteConnection db(file);
                                // Everything but the table stays as the store wrote it, including
                                // the schema version. The new table lacks the type column, so it
                                // has to be recognised by its shape.
                                db.Execute("DROP TABLE prefs");
                                db.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
                            }},
                    Spoiler{"OlderSchemaVersion",
                            [](const fs::path& file) {
                                SaveSomeEntries(file);
                                // 0 is also what SQLite reports for a database that never set a
                                // version. The table and its rows are intact here, so the version
                                // alone has to cause the move.
                                engine::SqliteConnection(file).Execute("PRAGMA user_version=0");
                            }}),
    [](const testing::TestParamInfo<Spoiler>& spoiled) { return std::string(spoiled.param.name); });

// What a crash or a kill does: no destructor, no close, no checkpoint, so what was saved may
// still be in the log beside the file.
[[noreturn]] void Crash() {
    // SIGKILL cannot be caught, so nothing gets to clean up. The _exit after it keeps the noreturn
    // promise if raise were ever to come back.
    raise(SIGKILL);
    _exit(1);
}

// Runs `work`, which ends in Crash(), in a child process.
void InAChildThatCrashes(const std::function<void()>& work) {
    // The work should open its stores itself, so that no connection crosses the fork. A failed
    // ASSERT in this function returns from here and not from the calling test.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        work();
        // Reached if the work returned without crashing. It keeps the child from running on
        // through the remaining tests, and the parent reports the missing signal as a failure.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child failed";
}

// Every file in the folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : FileNames(folder)) {
        files.emplace(name, ReadBytes(folder / name));
    }
    return files;
}

// Checks what a store that must leave its file alone does: the one line it logged on opening
// (already in `log`), and that a save fails without writing or saying more.
void ExpectReadOnly(KeyValueStore& store, const LogCapture& log, const std::string& why,
                    std::size_t rowWarnings = 0) {
    EXPECT_TRUE(store.IsReadOnly());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_NE(store.ReadOnlyReason().find(why), std::string::npos) << store.ReadOnlyReason();
    // The log must hold nothing but this store's opening, since the error count is exact. Warnings
    // about single rows are counted apart, through rowWarnings.
    ASSERT_EQ(log.Count(LogLevel::Error), 1U) << "said once";
    EXPECT_TRUE(log.Contains(LogLevel::Error, why));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nothing will be saved"));
    EXPECT_EQ(log.Count(LogLevel::Warning), rowWarnings);

    store.SetInt("Record", 778);
    store.SetString("LastGrid", "new");
    // Saving twice is deliberate: a message repeated per attempt would push the total below past 1
    // + rowWarnings.
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(store.GetInt("Record"), 778) << "play goes on in memory";
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 1U + rowWarnings)
        << "said once";
}

TEST_F(KeyValueStoreFile, AStoreOfANewerVersionIsLeftUntouched) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> write;
        std::map<std::string, KeyValueStore::Value> readable;
    } cases[] = {
        {"our table, with the newest writes still in the log",
         [](const fs::path& file) {
             InAChildThatCrashes([&file] {
                 // The store is still open when the second connection raises the version, and the
                 // crash comes before either closes. The new version and the extra row therefore
                 // stay in the log, where a reader of the main file alone would miss them.
                 KeyValueStore store(file);
                 store.SetInt("Record", 777);
                 store.Save();
                 engine::SqliteConnection db(file);
                 db.Execute("PRAGMA user_version=2");
                 db.Execute("INSERT INTO prefs VALUES('a new kind', 4, x'01')");
                 Crash();
             });
             ASSERT_GT(fs::file_size(file.string() + "-wal"), 0U);
         },
         {{"Record", 777}}},
        {"a table of another shape",
         [](const fs::path& file) {
             SaveSomeEntries(file);
             engine::SqliteConnection db(file);
             // A wrong table shape gets a file moved aside when its version is the current one.
             // Here the version is newer, so it has to be judged before the shape, and the file
             // stays where it is with no entries read.
             db.Execute("ALTER TABLE prefs ADD COLUMN since INTEGER");
             db.Execute("PRAGMA user_version=3");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so leftovers of the previous case would end up in this one's
        // snapshot.
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        c.write(StorePath());
        const auto before = Snapshot(Folder());
        {
            LogCapture log;
            // The store is destroyed before the second snapshot, so the comparison covers closing
            // as well as opening and the failed saves.
            auto store = Open();
            EXPECT_EQ(store->Entries(), c.readable);
            // A later type it does not know is skipped, with a warning of its own.
            const bool unknownRow = log.Contains(LogLevel::Warning, "a new kind");
            // Just the first case has both readable entries and a row of an unknown type, so a
            // non-empty readable map also tells whether the warning is due.
            EXPECT_EQ(unknownRow, !c.readable.empty());
            ExpectReadOnly(*store, log, "newer version", unknownRow ? 1 : 0);
        }
        const auto after = Snapshot(Folder());
        // The loop below looks only at files that were there before; the count is what reveals an
        // added one.
        EXPECT_EQ(after.size(), before.size()) << testing::PrintToString(FileNames(Folder()));
        for (const auto& [name, bytes] : before) {
            // The -shm index is SQLite's scratch space, rebuilt by whoever opens the file.
            if (!name.ends_with("-shm")) {
                EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name;
            }
        }
    }
}

TEST_F(KeyValueStoreFile, AReadOnlyFolderOrFileIsReadButNeverWritten) {
    // The test's own folder must be open to "nobody" too.
    fs::permissions(dir_.path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // Writable by its owner, so as root it is still out of reach of "nobody".
    const auto writable = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                          fs::perms::others_read;
    // With crash set, the process dies while the store is open and its saves stay in the log.
    // Otherwise the store closes normally on return.
    const auto save = [](const fs::path& file, bool crash) {
        KeyValueStore store(file);
        store.SetInt("Record", 777);
        store.SetString("LastGrid", "board");
        store.Save();
        if (crash) {
            Crash();
        }
    };
    const struct {
        const char* name;
        bool crashed;  // the last session's saves are still in the log
        fs::perms folder;
        fs::perms file;
    } cases[] = {
        // The file itself may be writable: SQLite still needs to make files beside it.
        {"a read-only folder", false, readOnly, writable},
        // Writable files beside it would still let SQLite write; here none are.
        {"a read-only copy left by a crash", true, readOnly,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
        {"a read-only file", false, fs::perms::all,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        if (c.crashed) {
            InAChildThatCrashes([&] { save(StorePath(), true); });
            ASSERT_TRUE(fs::exists(StorePath().string() + "-wal"));
        } else {
            save(StorePath(), false);
        }
        // This covers the log and its index too, where a crash left them, not just the database.
        for (const std::string& name : FileNames(Folder())) {
            fs::permissions(Folder() / name, c.file);
        }
        fs::permissions(Folder(), c.folder);
        const auto before = Snapshot(Folder());
        {
            // Declared first and so destroyed last: the store below is opened, used and closed
            // while the ordinary user's access applies. Root would pass the permission checks and
            // find everything writable.
            AsOrdinaryUser ordinary;
            if (!ordinary.active()) {
                GTEST_SKIP() << "cannot take on an ordinary user's file access";
            }
            LogCapture log;
            KeyValueStore store(StorePath());
            // In the crashed case these values come from the log, which has to be read although
            // nothing can be written beside it.
            EXPECT_EQ(store.GetInt("Record"), 777);
            EXPECT_EQ(store.GetString("LastGrid"), "board");
            ExpectReadOnly(store, log, "cannot be written");
        }
        // Access is given back in two steps, the folder here and its files further down, so that
        // the reopening can write again.
        fs::permissions(Folder(), fs::perms::owner_all);
        const auto after = Snapshot(Folder());
        for (const auto& [name, bytes] : before) {
            if (!name.ends_with("-shm")) {
                EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name;
            }
        }
        for (const std::string& name : FileNames(Folder())) {
            fs::permissions(Folder() / name, fs::perms::owner_read | fs::perms::owner_write);
        }
        LogCapture log;
        const auto reopened = Open();
        // Being read-only is a finding of one opening and leaves no mark in the file, so a later
        // store starts afresh.
        EXPECT_TRUE(reopened->IsPersistent()) << "once writable, the same file is used again";
        EXPECT_EQ(reopened->GetInt("Record"), 777);
        EXPECT_EQ(log.Count(LogLevel::Error), 0U);
    }
}

TEST_F(KeyValueStoreFile, AnUnusableLocationKeepsTheStoreInMemory) {
    fs::create_directories(Folder());
    WriteBytes(Folder() / "a file", "not a folder");
    fs::create_directories(Folder() / "a folder");
    const std::vector<std::string> before = FileNames(Folder());

    // Two different obstacles: in the first path a plain file stands where a parent folder is
    // needed, so the folder cannot be made; in the second a folder stands where the database
    // should be. Neither is a damaged store, so nothing may be moved aside.
    for (const fs::path& path : {Folder() / "a file" / "prefs.db", Folder() / "a folder"}) {
        LogCapture log;
        KeyValueStore store(path);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory")) << path;
        EXPECT_FALSE(store.IsPersistent());

        store.SetInt("still", 1);
        EXPECT_EQ(store.GetInt("still"), 1);
        EXPECT_FALSE(store.Save()) << "unsaved changes are not reported as saved";
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot save"));
    }
    EXPECT_EQ(FileNames(Folder()), before) << "nothing was moved or created";
}

TEST_F(KeyValueStoreFile, QuarantineFindsAFreeNameAndTakesTheSideFiles) {
    using namespace std::chrono;
    // A fixed time, 07:15:00 on 23 December 2026, becomes 20261223-071500 in the name. Passing the
    // same one twice forces the second call to meet a name already taken.
    const engine::LocalTime when{local_days{2026y / December / 23} + 7h + 15min + 0s};
    fs::create_directories(Folder());

    WriteBytes(StorePath(), "first");
    // No side files exist yet; their absence must not make the move fail.
    const auto first = engine::QuarantineSqliteFile(StorePath(), when);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->filename(), "prefs.db.corrupt-20261223-071500");

    WriteBytes(StorePath(), "second");
    // SQLite finds a log or journal by the database's name plus an ending. Side files must
    // therefore take the new name, -2 included: left behind, they would be taken for those of the
    // next database at the old path.
    WriteBytes(fs::path(StorePath().string() + "-wal"), "log");
    WriteBytes(fs::path(StorePath().string() + "-journal"), "journal");
    const auto second = engine::QuarantineSqliteFile(StorePath(), when);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->filename(), "prefs.db.corrupt-20261223-071500-2");

    // The full listing also proves that nothing remains under the old names.
    EXPECT_EQ(FileNames(Folder()),
              (std::vector<std::string>{"prefs.db.corrupt-20261223-071500",
                                        "prefs.db.corrupt-20261223-071500-2",
                                        "prefs.db.corrupt-20261223-071500-2-journal",
                                        "prefs.db.corrupt-20261223-071500-2-wal"}));
    // The first quarantined file must not have been overwritten by the second.
    EXPECT_EQ(ReadBytes(*first), "first");
    EXPECT_EQ(ReadBytes(*second), "second");
    EXPECT_EQ(ReadBytes(fs::path(second->string() + "-wal")), "log");
}

}  // namespace
