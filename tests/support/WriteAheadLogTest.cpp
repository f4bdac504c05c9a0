#include "support/WriteAheadLog.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <string>

#include "support/TempDir.h"

namespace {

using testing_support::FileBytes;
using testing_support::WriteAheadLog;

// A database in WAL mode that is never checkpointed, so its log keeps every frame.
class LoggedDatabase {
  public:
    explicit LoggedDatabase(const std::filesystem::path& file)
        : log_(file.string() + "-wal"), db_(Open(file), &sqlite3_close) {
        Run("PRAGMA journal_mode=WAL");
        Run("PRAGMA wal_autocheckpoint=0");
        Run("CREATE TABLE t(v)");
    }
    void Run(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sql;
    }
    // One transaction that spans many pages.
    void WriteBigRow() { Run("INSERT INTO t VALUES(randomblob(40000))"); }
    std::string Log() const { return FileBytes(log_); }

  private:
    static sqlite3* Open(const std::filesystem::path& file) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        return db;
    }
    std::filesystem::path log_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db_;
};

TEST(WriteAheadLog, TellsAWriterStoppedInsideATransactionFromOneThatCommitted) {
    testing_support::TempDir dir;
    LoggedDatabase db(dir.path() / "a.db");
    db.WriteBigRow();
    const WriteAheadLog before(db.Log());
    db.WriteBigRow();
    const WriteAheadLog after(db.Log());
    ASSERT_TRUE(before.HasHeader());
    ASSERT_GT(after.Committed(), before.Committed() + 5) << "the second row takes many frames";
    ASSERT_EQ(after.Frames(), after.Committed());

    EXPECT_FALSE(after.StoppedInsideATransaction(before)) << "committed";
    // The second transaction without its commit frame, or cut off inside a frame.
    const std::string& bytes = after.bytes();
    const std::size_t commit = after.FrameOffset(after.Committed() - 1);
    const WriteAheadLog uncommitted(bytes.substr(0, commit));
    EXPECT_EQ(uncommitted.Committed(), before.Committed());
    EXPECT_TRUE(uncommitted.StoppedInsideATransaction(before));
    EXPECT_TRUE(WriteAheadLog(bytes.substr(0, commit + 100)).StoppedInsideATransaction(before));
    EXPECT_TRUE(WriteAheadLog(bytes.substr(0, before.bytes().size() + 10))
                    .StoppedInsideATransaction(before));
    // A log started afresh, stopped before its first frame.
    EXPECT_TRUE(WriteAheadLog(bytes.substr(0, WriteAheadLog::kHeader))
                    .StoppedInsideATransaction(WriteAheadLog("")));
    // A frame whose page was not all written fails its checksum.
    std::string torn = bytes.substr(0, commit);
    torn[commit - 100] = static_cast<char>(torn[commit - 100] ^ 1);
    const WriteAheadLog tornLog(torn);
    EXPECT_EQ(tornLog.Frames(), after.Committed() - 2);
    EXPECT_TRUE(tornLog.StoppedInsideATransaction(before));
    // After a new commit, a frame left over from an earlier writer, which fails the checksum,
    // counts only where this writer changed it.
    const std::string leftover = before.bytes().substr(before.FrameOffset(0), after.FrameSize());
    std::string earlier = bytes;
    std::fill(earlier.begin() + static_cast<long>(before.bytes().size()), earlier.end(), '\0');
    earlier += leftover;
    ASSERT_EQ(WriteAheadLog(earlier).Committed(), before.Committed());
    EXPECT_FALSE(WriteAheadLog(bytes + leftover).StoppedInsideATransaction(WriteAheadLog(earlier)));
    EXPECT_TRUE(WriteAheadLog(bytes + leftover).StoppedInsideATransaction(before));
}

TEST(WriteAheadLog, ReadsWhatIsNoLogAsNoFrames) {
    for (const std::string& bytes :
         {std::string(), std::string(31, 'x'), std::string(5000, '\0')}) {
        const WriteAheadLog log(bytes);
        EXPECT_FALSE(log.HasHeader());
        EXPECT_EQ(log.Frames(), 0U);
    }
}

}  // namespace
