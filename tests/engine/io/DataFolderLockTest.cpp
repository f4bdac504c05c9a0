#include "engine/io/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/AsOrdinaryUser.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolderLock;
using LockStatus = DataFolderLock::Status;

// Each open of the lock file holds its own lock, so two claims in one process meet just as two
// processes would.
TEST(DataFolderLock, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    testing_support::TempDir dir;
    std::optional<DataFolderLock> first = DataFolderLock::Acquire(dir.path());
    ASSERT_EQ(first->status(), LockStatus::Held) << first->reason();
    EXPECT_TRUE(fs::is_regular_file(dir.path() / DataFolderLock::kFileName));

    const DataFolderLock second = DataFolderLock::Acquire(dir.path());
    EXPECT_EQ(second.status(), LockStatus::HeldByAnother);
    EXPECT_NE(second.reason().find(first->file().string()), std::string::npos) << second.reason();

    // Moved, it is still held; gone, it is free.
    DataFolderLock moved = std::move(*first);
    first.reset();
    EXPECT_EQ(DataFolderLock::Acquire(dir.path()).status(), LockStatus::HeldByAnother);
    moved = DataFolderLock::Acquire(dir.path() / "elsewhere");
    EXPECT_EQ(DataFolderLock::Acquire(dir.path()).status(), LockStatus::Held);
}

// Something other than a plain file at the lock's name is never opened through, nor waited on.
TEST(DataFolderLock, ALinkAPipeOrAFolderAtTheLockNameIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& at, const fs::path& target)> make;
    };
    const Case cases[] = {
        {"a link to a file",
         [](const fs::path& at, const fs::path& target) { fs::create_symlink(target, at); }},
        {"a link to nothing",
         [](const fs::path& at, const fs::path& target) {
             fs::remove(target);
             fs::create_symlink(target, at);
         }},
        {"a named pipe",
         [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        const fs::path target = dir.path() / "target";
        std::ofstream(target) << "keep";
        c.make(dir.path() / DataFolderLock::kFileName, target);

        const DataFolderLock lock = DataFolderLock::Acquire(dir.path());
        EXPECT_EQ(lock.status(), LockStatus::Refused) << c.name << ": " << lock.reason();
        EXPECT_FALSE(lock.reason().empty()) << c.name;
        if (fs::exists(target)) {
            EXPECT_EQ(fs::file_size(target), 4U) << c.name;
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(target)))
                << c.name << ": made through the link";
        }
    }
}

// A folder that may only be read is still locked when its lock file is there already, and is
// used unlocked (not refused) when it is not.
TEST(DataFolderLock, AFolderThatMayOnlyBeReadIsLockedIfItCanBe) {
    testing_support::TempDir dir;
    // Group as well as others: an ordinary user here keeps root's group.
    const auto everyoneReads =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto everyoneEnters =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(dir.path(), fs::perms::owner_all | everyoneReads | everyoneEnters);
    const fs::path withLock = dir.path() / "with-lock";
    const fs::path without = dir.path() / "without";
    fs::create_directories(withLock);
    fs::create_directories(without);
    std::ofstream(withLock / DataFolderLock::kFileName);
    fs::permissions(withLock / DataFolderLock::kFileName, everyoneReads);
    for (const fs::path& folder : {withLock, without}) {
        fs::permissions(folder, everyoneReads | everyoneEnters);
    }
    {
        testing_support::AsOrdinaryUser ordinary;
        ASSERT_TRUE(ordinary.active());
        const DataFolderLock locked = DataFolderLock::Acquire(withLock);
        EXPECT_EQ(locked.status(), LockStatus::Held) << locked.reason();
        EXPECT_EQ(DataFolderLock::Acquire(withLock).status(), LockStatus::HeldByAnother);
        const DataFolderLock unlocked = DataFolderLock::Acquire(without);
        EXPECT_EQ(unlocked.status(), LockStatus::NotAvailable) << unlocked.reason();
    }
    EXPECT_FALSE(fs::exists(without / DataFolderLock::kFileName));
    for (const fs::path& folder : {withLock, without}) {
        fs::permissions(folder, fs::perms::owner_all);
    }
}

}  // namespace
