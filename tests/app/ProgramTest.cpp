#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

struct ProgramRun {
    int status;
    std::string output;
};

ProgramRun RunProgram(const std::string& arguments) {
    const std::string command = std::string(NUMBERS_BINARY) + " " + arguments + " 2>&1";
    ProgramRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(Program, RunsAndKeepsItsStoreInTheDataDirectory) {
    testing_support::TempDir dir;
    const ProgramRun run = RunProgram("--frames 5 --data-dir " + dir.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("5 frames ran; sounds ready; 16 daily rewards"), std::string::npos)
        << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

TEST(Program, AnUnknownOptionExitsWithUsage) {
    const ProgramRun run = RunProgram("--nonsense");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("usage: numbers"), std::string::npos);
}

}  // namespace
