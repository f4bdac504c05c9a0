#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "support/AsOrdinaryUser.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A copy of the game's assets that every user may read. The checkout's own may lie in a folder
// that only its owner may enter, so a test that takes on another user's identity gives it this.
fs::path AssetsEveryoneMayRead(const fs::path& into) {
    const fs::path copy = into / "assets";
    fs::copy(NUMBERS_ASSETS_DIR, copy, fs::copy_options::recursive);
    const auto readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto enterable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(copy, readable | enterable, fs::perm_options::add);
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
        fs::permissions(entry.path(), entry.is_directory() ? readable | enterable : readable,
                        fs::perm_options::add);
    }
    return copy;
}

// A data folder given on the command line is the player's progress: one the game may not read
// stops the launch, one it may read but not write starts a game that saves nothing.
TEST(Launch, AGivenDataFolderMustBeReadableButNeedNotBeWritable) {
    testing_support::TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    const fs::path closed = dir.path() / "closed";
    const fs::path readOnly = dir.path() / "read-only";
    for (const fs::path& folder : {closed, readOnly}) {
        fs::create_directories(folder);
        std::ofstream(folder / "prefs.db") << "progress";
    }
    fs::permissions(closed, fs::perms::none);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const fs::path assets = AssetsEveryoneMayRead(dir.path());
    {
        testing_support::AsOrdinaryUser ordinary;
        ASSERT_TRUE(ordinary.active());

        app::Options options;
        options.assetsDir = assets.string();
        std::string error;
        options.dataDir = closed.string();
        EXPECT_FALSE(app::PrepareLaunch(options, error).has_value());
        EXPECT_NE(error.find("cannot read the data folder " + closed.string()), std::string::npos)
            << error;

        error.clear();
        options.dataDir = readOnly.string();
        EXPECT_TRUE(app::PrepareLaunch(options, error).has_value()) << error;
    }
    fs::permissions(closed, fs::perms::owner_all);
    fs::permissions(readOnly, fs::perms::owner_all);
}

}  // namespace
