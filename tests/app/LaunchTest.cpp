#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "support/AsOrdinaryUser.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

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
    {
        testing_support::AsOrdinaryUser ordinary;
        ASSERT_TRUE(ordinary.active());

        app::Options options;
        options.assetsDir = NUMBERS_ASSETS_DIR;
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
