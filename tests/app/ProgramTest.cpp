#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

using testing_support::ProgramRun;

ProgramRun RunProgram(const std::string& arguments) {
    return testing_support::RunNumbers(arguments);
}

TEST(Program, RunsAndKeepsItsStoreInTheDataDirectory) {
    testing_support::TempDir dir;
    const ProgramRun run = RunProgram("--frames 5 --data-dir " + dir.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("5 frames ran; progress in"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

TEST(Program, AnUnknownOptionExitsWithUsage) {
    const ProgramRun run = RunProgram("--nonsense");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: numbers"), std::string::npos);
}

}  // namespace

namespace {

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

TEST(Program, TheWindowOpensUnderXvfbRunsAndSavesOnTheWayOut) {
    if (!HaveXvfb()) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    testing_support::TempDir dir;
    const auto run = testing_support::RunNumbers("--frames 30 --data-dir " + dir.path().string(),
                                                 true, "xvfb-run -a");
    // xvfb-run wraps the program; its own exit status is the program's.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

}  // namespace
