/*
 * Checks the two helpers that guard where an output file goes. The first half sets up real folders
 * and links and asks IsInsideFolder about each path; the second drives WriteThroughTemporary with
 * callbacks that fail, succeed or have no folder to write in, then reads the disk. Both tests work
 * in their own TempDir, and results are judged by what is left there as well as by the return
 * value.
 */
#include "app/SafeOutputFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so a missing target would fail a
// comparison with "old" or "new".
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SafeOutputFile, APathIsInsideAFolderOnlyWhenItResolvesThere) {
    testing_support::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data / "sub");
    fs::create_directories(dir.path() / "data2");
    fs::create_directory_symlink(data, dir.path() / "alias");
    // The link's target is never created, so the link.png case below also asks that a dangling
    // link be followed to where it points.
    fs::create_symlink(data / "prefs.db", dir.path() / "link.png");
    struct Case {
        fs::path path;
        bool inside;
    };
    // data2 and data.png share their first letters with data, so a plain text prefix test would
    // wrongly take them as inside.
    const Case cases[] = {
        {data, true},
        {data / "prefs.db", true},
        {data / "sub" / "new" / "x.png", true},
        {data / "sub" / ".." / "prefs.db", true},
        {dir.path() / "data2" / ".." / "data" / "x.png", true},
        {dir.path() / "alias" / "x.png", true},
        {dir.path() / "link.png", true},
        {dir.path() / "data2" / "x.png", false},
        {dir.path() / "data.png", false},
        {data / ".." / "x.png", false},
        {dir.path(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::IsInsideFolder(c.path, data), c.inside) << c.path;
    }
    // A relative path is taken from the working directory, as the program would open it.
    const fs::path before = fs::current_path();
    // From data/sub, "../shot.png" lands in data, while "../../shot.png" lands one level above it.
    fs::current_path(data / "sub");
    EXPECT_TRUE(app::IsInsideFolder("../shot.png", data));
    EXPECT_FALSE(app::IsInsideFolder("../../shot.png", data));
    // The working directory belongs to the whole process, so it is put back for whatever runs
    // next.
    fs::current_path(before);
}

TEST(SafeOutputFile, TheTargetIsReplacedWholeOrLeftAsItWas) {
    testing_support::TempDir dir;
    const fs::path target = dir.path() / "shot.png";
    std::ofstream(target) << "old";
    fs::path used;
    std::string error;
    // A write that fails half way: the old file stays and no temporary file is left.
    EXPECT_FALSE(app::WriteThroughTemporary(
        target,
        [&](const fs::path& temp) {
            used = temp;
            std::ofstream(temp) << "half";
            // The callback knows just the temporary name; the check below expects that name
            // swapped for the target's in the message.
            error = "cannot write " + temp.string();
            return false;
        },
        error));
    EXPECT_EQ(used.parent_path(), target.parent_path()) << "beside the target, for the rename";
    EXPECT_NE(used, target);
    EXPECT_EQ(error, "cannot write " + target.string()) << "the reason names the asked file";
    EXPECT_EQ(Read(target), "old");
    EXPECT_FALSE(fs::exists(used));
    EXPECT_TRUE(app::WriteThroughTemporary(
        target,
        [&](const fs::path& temp) {
            std::ofstream(temp) << "new";
            return true;
        },
        error));
    EXPECT_EQ(Read(target), "new");
    // One entry, shot.png itself, shows that the successful write left no temporary file either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    // The callback claims success without writing a file, so the refusal has to come from the
    // helper itself.
    EXPECT_FALSE(app::WriteThroughTemporary(
        dir.path() / "missing" / "shot.png", [](const fs::path&) { return true; }, error));
    EXPECT_NE(error.find("missing/shot.png"), std::string::npos) << error;
}

}  // namespace
