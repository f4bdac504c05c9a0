/*
 * Checks the file helpers that read, replace and append while refusing anything that is not a
 * regular file. The tests set up links, named pipes, folders and devices, call a helper on them,
 * and compare both the status and the wording of the problem. Where a link is involved, a "victim"
 * file behind it shows whether anything was written through. Pipes double as a test for blocking:
 * a helper that waited for the other end would hang the test.
 */
#include "engine/io/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::FileText;
using ReadStatus = engine::FileText::Status;

void Write(const fs::path& file, const std::string& text) {
    // Binary mode keeps the byte count equal to the text's length, which the cap checks rely on.
    std::ofstream(file, std::ios::binary) << text;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SafeFileTest, ReadsARegularFileWithinItsCapAndRefusesEverythingElse) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "f.json";
    Write(file, "0123456789");
    const fs::path pipe = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path link = dir.path() / "link";
    fs::create_symlink(file, link);
    fs::create_directory(dir.path() / "folder");

    // The cap is inclusive: 10 bytes fit a cap of 10, while the same file with a cap of 9 is in
    // the refused table below.
    const FileText whole = engine::ReadRegularFile(file, 10);
    EXPECT_EQ(whole.status, ReadStatus::Read);
    EXPECT_EQ(whole.text, "0123456789");
    EXPECT_EQ(engine::ReadRegularFile(dir.path() / "none", 10).status, ReadStatus::Missing);
    // A file that reports no size (as /proc's do) is read to its end, and still to the cap only.
    EXPECT_NE(engine::ReadRegularFile("/proc/self/status", 1 << 16).text.find("Name:"),
              std::string::npos);
    EXPECT_EQ(engine::ReadRegularFile("/proc/self/status", 10).status, ReadStatus::TooLarge);

    // The pipe has no writer: an open that waited for one would never return.
    const struct {
        fs::path path;
        std::size_t cap;
        const char* problem;
    } refused[] = {
        {file, 9, "larger than 9 bytes"}, {pipe, 100, "a named pipe"},
        {link, 100, "a symbolic link"},   {dir.path() / "folder", 100, "a folder"},
        {"/dev/zero", 100, "a device"},
    };
    for (const auto& c : refused) {
        const FileText read = engine::ReadRegularFile(c.path, c.cap);
        // The cap of 9 marks the one row that fails by size; the other rows fail by the kind of
        // file, whatever their cap.
        EXPECT_EQ(read.status, c.cap == 9 ? ReadStatus::TooLarge : ReadStatus::Refused) << c.path;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        EXPECT_TRUE(read.text.empty());
    }
    // The assets may be installed as links; what they point to must still be a regular file.
    EXPECT_EQ(engine::ReadRegularFile(link, 100, engine::LinkPolicy::Follow).text, "0123456789");
    // Following a link does not loosen the check on what it leads to, so the pipe is still
    // refused.
    fs::create_symlink(pipe, dir.path() / "link-to-pipe");
    EXPECT_EQ(engine::ReadRegularFile(dir.path() / "link-to-pipe", 100, engine::LinkPolicy::Follow)
                  .status,
              ReadStatus::Refused);
}

TEST(SafeFileTest, AReplacementIsMadeAfreshWhateverSitsUnderTheTemporaryName) {
    testing_support::TempDir dir;
    const fs::path target = dir.path() / "n.json";
    const fs::path victim = dir.path() / "victim";
    Write(victim, "keep");
    // A stale file, a link to someone else's file, a pipe with no reader.
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        const fs::path temporary = dir.path() / "n.json.tmp";
        // Takes away the name itself, not what a link points to, so each pass starts with nothing
        // there.
        fs::remove(temporary);
        if (kind == 0) {
            // If the old file were overwritten without being cut short, its tail would end up
            // behind "new 0" in the target.
            Write(temporary, "stale and longer than the new text");
        } else if (kind == 1) {
            // Writing through this link would change the victim, which is compared with "keep"
            // after the replacement.
            fs::create_symlink(victim, temporary);
        } else {
            // A plain open for writing would block here until somebody opened the pipe to read.
            ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
        }
        std::string problem;
        ASSERT_TRUE(engine::ReplaceFile(target, "new " + std::to_string(kind), problem)) << problem;
        EXPECT_EQ(Contents(target), "new " + std::to_string(kind));
        // symlink_status looks at the name without following it, so a link left behind would count
        // as existing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_EQ(Contents(victim), "keep");
    }

    // A link at the target itself is replaced, not written through.
    fs::remove(target);
    fs::create_symlink(victim, target);
    std::string problem;
    // Mode 0600 is read and write for the owner only, the exact set of permissions compared below.
    ASSERT_TRUE(engine::ReplaceFile(target, "mine", problem, {.mode = 0600, .sync = true}));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(Contents(victim), "keep");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SafeFileTest, AReplacementThatCannotBeMadeSaysWhyAndLeavesTheTargetAlone) {
    testing_support::TempDir dir;
    const fs::path target = dir.path() / "n.json";
    Write(target, "old");
    // The folder occupies the temporary name, so the replacement fails before the target is
    // touched and the problem names that path.
    fs::create_directory(dir.path() / "n.json.tmp");  // not removed by an unlink
    std::string problem;
    EXPECT_FALSE(engine::ReplaceFile(target, "new", problem));
    EXPECT_NE(problem.find("n.json.tmp"), std::string::npos) << problem;
    EXPECT_EQ(Contents(target), "old");

    // Missing parent folders are not created; the call fails.
    EXPECT_FALSE(engine::ReplaceFile(dir.path() / "no-such-folder" / "f", "new", problem));
}

TEST(SafeFileTest, AnAppendCreatesOrExtendsARegularFileOnly) {
    testing_support::TempDir dir;
    const fs::path file = dir.path() / "events.jsonl";
    for (const char* line : {"one\n", "two\n"}) {
        std::string problem;
        // The first pass creates the file and the second has to add to it: truncating on open
        // would leave just "two".
        const engine::FileHandle out = engine::OpenForAppend(file, problem);
        ASSERT_TRUE(out.IsOpen()) << problem;
        EXPECT_TRUE(out.WriteAll(line));
    }
    EXPECT_EQ(Contents(file), "one\ntwo\n");

    const fs::path victim = dir.path() / "victim";
    Write(victim, "keep");
    const fs::path link = dir.path() / "link";
    fs::create_symlink(victim, link);
    const fs::path dangling = dir.path() / "dangling";
    // Opening with creation would normally follow such a link and make the file it names, so the
    // test later checks that "would-be-made" does not exist.
    fs::create_symlink(dir.path() / "would-be-made", dangling);
    const fs::path pipe = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        fs::path path;
        const char* problem;
    } refused[] = {{link, "a symbolic link"},
                   {dangling, "a symbolic link"},
                   {pipe, "a named pipe"},
                   {dir.path(), "a folder"}};
    for (const auto& c : refused) {
        std::string problem;
        EXPECT_FALSE(engine::OpenForAppend(c.path, problem).IsOpen()) << c.path;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    EXPECT_EQ(Contents(victim), "keep");
    EXPECT_FALSE(fs::exists(dir.path() / "would-be-made"));

    // A pipe with a reader opens without waiting, and is refused all the same.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // The non-blocking open for reading returns at once even though the pipe has no writer.
    ASSERT_GE(reader, 0);
    std::string problem;
    // Without a reader, a non-blocking open for writing fails by itself with ENXIO. With one it
    // can succeed, so the refusal has to come from looking at the kind of file.
    EXPECT_FALSE(engine::OpenForAppend(pipe, problem).IsOpen());
    EXPECT_NE(problem.find("a named pipe"), std::string::npos) << problem;
    ::close(reader);
}

}  // namespace
