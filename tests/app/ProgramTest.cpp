#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

using testing_support::ProgramRun;

ProgramRun RunProgram(const std::string& arguments) {
    return testing_support::RunNumbers(arguments);
}

TEST(Program, WithoutADisplayTheWindowModeSaysSoAndFails) {
    testing_support::TempDir dir;
    const ProgramRun run =
        testing_support::RunNumbers("--frames 5 --data-dir " + dir.path().string(), true,
                                    "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("numbers: cannot open a window"), std::string::npos) << run.output;
}

TEST(Program, AnUnknownOptionExitsWithUsage) {
    const ProgramRun run = RunProgram("--nonsense");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: numbers"), std::string::npos);
}

// A launch setting that cannot be used ends the launch with the reason, before anything is
// read or written: nothing runs on a stand-in the player did not ask for.
TEST(Program, ALaunchSettingThatCannotBeUsedStopsTheLaunch) {
    testing_support::TempDir dir;
    const std::string root = dir.path().string();
    std::ofstream(dir.path() / "file") << "x";
    std::filesystem::create_directories(dir.path() / "no-assets");
    std::filesystem::create_directories(dir.path() / "data");
    std::ofstream(dir.path() / "script") << "{\"cmd\":\"state\"}\n";
    const std::string play = " --headless --script " + root + "/script";
    struct Case {
        std::string arguments;
        std::string says;
    };
    const Case cases[] = {
        {"--data-dir " + root + "/file/data" + play,
         "numbers: cannot use the data folder " + root + "/file/data"},
        {"--data-dir " + root + "/file" + play, "numbers: cannot use the data folder"},
        {"--data-dir " + root + "/data --assets " + root + "/no-assets" + play,
         "numbers: the assets folder " + root + "/no-assets is missing or incomplete"},
        {"--data-dir " + root + "/data --now 2026-02-30T10:00:00" + play, "usage: numbers"},
        {"--data-dir " + root + "/data --screenshot " + root + "/data/prefs.db",
         "numbers: a screenshot is not written into the data folder"},
        {"--data-dir " + root + "/data --screenshot " + root + "/data/../data/shot.png",
         "numbers: a screenshot is not written into the data folder"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
        EXPECT_EQ(run.output.find("{\"ok\""), std::string::npos) << "no game ran: " << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "data" / "prefs.db"));
}

}  // namespace

namespace {

bool HaveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

// The X server's client libraries and drivers keep some memory to the end of the process by
// design; in a sanitizer build the leak checker would count that against the game. Every other
// test still checks for leaks.
const std::string kNoSystemLeakChecks = "env ASAN_OPTIONS=detect_leaks=0";

TEST(Program, TheWindowOpensUnderXvfbRunsAndSavesOnTheWayOut) {
    if (!HaveXvfb()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    testing_support::TempDir dir;
    const auto run = testing_support::RunNumbers("--frames 30 --data-dir " + dir.path().string(),
                                                 true, kNoSystemLeakChecks + " xvfb-run -a");
    // xvfb-run wraps the program; its own exit status is the program's.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

}  // namespace

namespace {

TEST(Program, AScreenshotNeedsNoDisplayAndHasTheAskedSize) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "shot.png";
    const auto run = testing_support::RunNumbers("--screenshot " + file.string() +
                                                 " --frames 10 --size 270x480 --data-dir " +
                                                 (dir.path() / "data").string());
    EXPECT_EQ(run.status, 0) << run.output;
    // The PNG header: the signature, then the IHDR chunk with the big-endian width and height.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(in) << "no PNG written";
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19], 270);
    EXPECT_EQ((header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23], 480);
}

}  // namespace
