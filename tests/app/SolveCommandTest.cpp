/*
 * Checks the command that solves a board given as text. Three tests call RunSolve in process, one
 * starts the built program for its exit status and its reading of files and standard input, and
 * one stops at the argument parser. Boards are written as digit lists, with 0 for a cleared cell,
 * and turned into board text. A printed solution is not compared with fixed moves but replayed on
 * the game's own grid, so whichever clearing line the solver finds is accepted.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/SolveCommand.h"
#include "game/data/BoardText.h"
#include "support/Boards.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

struct SolveRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The path - makes RunSolve read the board from `in`, so no file is needed. Left out, `seconds`
// stays empty and the request carries no limit.
SolveRun SolveText(const std::string& text, std::optional<double> seconds = std::nullopt) {
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream err;
    SolveRun run;
    run.status = app::RunSolve({"-", seconds}, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string BoardTextOf(const std::vector<int>& digits) {
    return numbers::BoardText::Write(testing_support::BoardOf(digits));
}

// The positions the command prints, one pair a line after the heading.
std::vector<std::pair<int, int>> PrintedLine(const std::string& out) {
    std::vector<std::pair<int, int>> line;
    // Output without the word played makes substr throw std::out_of_range, so this is for runs
    // that printed a solution.
    std::istringstream lines(out.substr(out.find("played"), std::string::npos));
    std::string skip;
    std::getline(lines, skip);
    int a = 0;
    int b = 0;
    while (lines >> a >> b) {
        line.emplace_back(a, b);
    }
    return line;
}

TEST(SolveCommand, AClearingBoardPrintsALineThatClearsTheGamesBoard) {
    // The first row empties after four pairs and is taken out: later positions move up by 9.
    // clang-format off
    const std::vector<int> digits{
        1, 9, 2, 8, 3, 7, 4, 6, 0,
        5, 1, 1, 5, 2, 8};
    // clang-format on
    const SolveRun run = SolveText(BoardTextOf(digits));
    EXPECT_EQ(run.status, app::kSolveClears) << run.err;
    EXPECT_NE(run.out.find("result: clears without adding numbers"), std::string::npos);
    EXPECT_NE(run.out.find("states searched: "), std::string::npos);
    EXPECT_NE(run.out.find("time: "), std::string::npos);
    numbers::GridModel grid = testing_support::BoardOf(digits);
    const auto line = PrintedLine(run.out);
    // Fourteen live digits leave two at a time, so a full clear takes exactly seven pairs.
    ASSERT_EQ(line.size(), 7U);
    for (const auto& [a, b] : line) {
        ASSERT_TRUE(grid.Calculate(a, b)) << a << ' ' << b << '\n' << run.out;
        // The printed positions count an emptied row as gone at once, so it is dropped before the
        // next pair is tried: the 5 at position 9 is then at 0.
        for (const int row : grid.FindEmptyRow()) {
            grid.ChangeIndexAfterRowDestroy(row);
            grid.RemoveBadIndex(row);
            --grid.Rows;
        }
    }
    EXPECT_TRUE(grid.Grid.empty());
}

TEST(SolveCommand, AStuckBoardAndARunOutLimitHaveTheirOwnStatus) {
    const SolveRun stuck = SolveText(BoardTextOf({1, 2, 1, 2}));
    EXPECT_EQ(stuck.status, app::kSolveStuck);
    EXPECT_NE(stuck.out.find("result: does not clear"), std::string::npos);
    EXPECT_EQ(stuck.out.find("why:"), std::string::npos) << "its counts are even: no reason";
    // Three classes are odd here: one 2, three of 3 and 7, one 5. The expected text has the 2s and
    // 8s straight after "why:".
    const SolveRun odd = SolveText(BoardTextOf({3, 7, 5, 3, 2}));
    EXPECT_EQ(odd.status, app::kSolveStuck);
    EXPECT_NE(odd.out.find("why: an odd number of live 2s and 8s together"), std::string::npos)
        << odd.out;

    // Every class even, and millions of sets to search before an answer.
    const std::vector<int> hard{2, 7, 4, 8, 2, 1, 8, 8, 2, 4, 4, 4, 6, 1, 3, 2, 7, 4,
                                9, 9, 8, 6, 7, 3, 1, 7, 5, 8, 3, 8, 2, 6, 1, 6, 6, 4,
                                2, 9, 2, 2, 5, 2, 9, 2, 7, 7, 9, 4, 7, 3, 3, 9, 7, 7};
    // One millisecond is too short for that search, and giving up must read as unknown, not as
    // stuck.
    const SolveRun cut = SolveText(BoardTextOf(hard), 0.001);
    EXPECT_EQ(cut.status, app::kSolveUnknown);
    EXPECT_NE(cut.out.find("result: unknown"), std::string::npos);
}

TEST(SolveCommand, WhatIsNotABoardIsRefused) {
    testing_support::TempDir dir;
    const std::string huge(app::SolveRequest::kMaxBytes + 10, ' ');
    // Text that does not parse, JSON whose cell value 12 is not a digit, and input ten bytes over
    // the size limit.
    for (const std::string& text :
         {std::string("not json"), std::string("{\"Grid\":[{\"_value\":12}]}"), huge}) {
        const SolveRun run = SolveText(text);
        EXPECT_EQ(run.status, app::kSolveBadInput) << text.substr(0, 40);
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("standard input"), std::string::npos) << run.err;
    }
    std::istringstream none;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::RunSolve({dir.path().string(), {}}, none, out, err), app::kSolveBadInput)
        << "a folder is not a board";
    EXPECT_EQ(app::RunSolve({(dir.path() / "missing").string(), {}}, none, out, err),
              app::kSolveBadInput);
}

TEST(SolveCommand, TheProgramReadsAFileOrStandardInput) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "board.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program opens it.
    std::ofstream(file) << BoardTextOf({3, 7, 5, 5});
    const auto fromFile = testing_support::RunNumbers("--solve " + file.string());
    EXPECT_EQ(fromFile.status, 0) << fromFile.output;
    EXPECT_NE(fromFile.output.find("result: clears"), std::string::npos);
    const auto fromStdin =
        testing_support::RunNumbers("--solve - --time-limit 5 < " + file.string());
    EXPECT_EQ(fromStdin.status, 0) << fromStdin.output;
    const auto garbage = testing_support::RunNumbers("--solve - < /dev/null");
    EXPECT_EQ(garbage.status, 2) << garbage.output;
    EXPECT_EQ(testing_support::RunNumbers("--solve " + file.string() + " --time-limit x").status,
              2);
}

TEST(SolveCommand, TheTimeLimitTakesPlainSecondsWithSolveOnly) {
    const auto ok = app::ParseCommandLine({"--solve", "-", "--time-limit", "2.5"});
    ASSERT_EQ(ok.error, "");
    EXPECT_EQ(ok.options.solve, "-");
    EXPECT_DOUBLE_EQ(*ok.options.timeLimit, 2.5);
    // A general parser such as strtod would take -1, nan and 1e3, so the option needs a stricter
    // check than that.
    for (const char* bad : {"-1", "nan", "1e3", "2,5", "", "."}) {
        EXPECT_NE(app::ParseCommandLine({"--solve", "-", "--time-limit", bad}).error, "") << bad;
    }
    EXPECT_NE(app::ParseCommandLine({"--time-limit", "1"}).error, "");
    EXPECT_NE(app::ParseCommandLine({"--solve", "-", "--headless"}).error, "");
}

}  // namespace
