/*
 * Starts the real program twice under a virtual X server, each time with a window place written to
 * a preferences file, and compares what the run leaves in its store with what it was given. One
 * helper writes the file, runs the program for 30 frames and reads the store back; the other picks
 * a single integer out of it. The first run's place fits the 1024 by 768 screen and must come back
 * unchanged, while the second lies beyond its right edge and must be replaced. The program's
 * output is kept to tell the two outcomes apart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunBinary.h"
#include "support/StoredPrefs.h"
#include "support/TempDir.h"

// The window's place through the real program on a virtual display: what a run leaves in the
// store is where it stood, and a stored place off the display is dropped with a word in the log.

namespace {

// The X server's own libraries keep memory to the end of the process by design.
const std::string kOnVirtualDisplay =
    "env ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1024x768x24'";

std::map<std::string, testing_support::StoredValue> RunWindowWith(
    const testing_support::TempDir& dir, const nlohmann::json& place, std::string& output) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program starts and reads it.
    std::ofstream(dir.path() / "prefs.json") << place.dump();
    const auto run =
        testing_support::RunNumbers("--frames 30 --data-dir " + (dir.path() / "data").string() +
                                        " --prefs " + (dir.path() / "prefs.json").string(),
                                    true, kOnVirtualDisplay);
    output = run.output;
    EXPECT_EQ(run.status, 0) << run.output;
    std::string why;
    auto stored = testing_support::ReadStoredPrefs(dir.path() / "data", dir.path() / "copy", why);
    EXPECT_TRUE(stored.has_value()) << why;
    // An unreadable store has already failed the test above; the empty map lets the caller go on,
    // with each lookup giving -1.
    return stored.value_or(std::map<std::string, testing_support::StoredValue>{});
}

// A missing key and a value of another type both give -1, which none of the expected values
// equals.
std::int64_t StoredWindowInt(const std::map<std::string, testing_support::StoredValue>& stored,
                             const std::string& key) {
    const auto it = stored.find(key);
    return it != stored.end() && std::holds_alternative<std::int64_t>(it->second)
               ? std::get<std::int64_t>(it->second)
               : -1;
}

TEST(WindowPlaceProgram, AWindowOpensWhereItWasLeftAndAPlaceOffTheDisplayIsDropped) {
    // The shell returns nonzero when the command is not found, and the test is then skipped rather
    // than failed.
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    std::string log;
    {
        testing_support::TempDir dir;
        const auto stored = RunWindowWith(dir,
                                          {{"WindowX", 100},
                                           {"WindowY", 60},
                                           {"WindowWidth", 300},
                                           {"WindowHeight", 500},
                                           {"WindowMaximized", 0}},
                                          log);
        EXPECT_EQ(StoredWindowInt(stored, "WindowX"), 100) << log;
        EXPECT_EQ(StoredWindowInt(stored, "WindowY"), 60);
        EXPECT_EQ(StoredWindowInt(stored, "WindowWidth"), 300);
        EXPECT_EQ(StoredWindowInt(stored, "WindowHeight"), 500);
        EXPECT_EQ(StoredWindowInt(stored, "WindowMaximized"), 0);
        EXPECT_EQ(log.find("window opens at its usual"), std::string::npos) << log;
    }
    // A new directory gives the second run an empty store, so the place kept by the first cannot
    // reach it.
    testing_support::TempDir dir;
    const auto stored = RunWindowWith(dir,
                                      {{"WindowX", 3000},
                                       {"WindowY", 60},
                                       {"WindowWidth", 300},
                                       {"WindowHeight", 500},
                                       {"WindowMaximized", 0}},
                                      log);
    EXPECT_NE(log.find("is off every display; the window opens at its usual size and place"),
              std::string::npos)
        << log;
    // The usual place, on the display, is what the run leaves.
    EXPECT_GE(StoredWindowInt(stored, "WindowX"), 0);
    // The right edge may touch the screen's edge: x plus width may be 1024 at most.
    EXPECT_LT(StoredWindowInt(stored, "WindowX") + StoredWindowInt(stored, "WindowWidth"),
              1024 + 1);
    // A height above the 500 asked for shows that the size was dropped along with the position.
    EXPECT_GT(StoredWindowInt(stored, "WindowHeight"), 500);
}

}  // namespace
