/*
 * Runs the self-playing bot once from end to end and checks the options that start it. The first
 * test judges the bot by its exit status, its printed summary and the store it leaves on disk. The
 * second calls the parser directly, so the refused combinations need no launch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "support/RunBinary.h"
#include "support/TempDir.h"

namespace {

TEST(SoakBot, AShortRunKeepsEveryRuleAndKeepsItsProgressOnDisk) {
    testing_support::TempDir dir;
    const testing_support::ProgramRun run = testing_support::RunNumbers(
        "--headless --bot --moves 400 --seed 5 --data-dir " + dir.path().string(), false);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("soak: seed 5, 400 moves"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("no broken invariant"), std::string::npos) << run.output;
    // The leading space matters: without it, a count such as "10 relaunches" would match too and
    // fail a good run.
    EXPECT_EQ(run.output.find(" 0 relaunches"), std::string::npos)
        << "400 moves relaunch the game now and then: " << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db"));
}

TEST(SoakBot, TheCommandLineTakesTheBotOnlyHeadlessAndWithoutAScript) {
    const auto bot = app::ParseCommandLine({"--headless", "--bot", "--moves", "250"});
    ASSERT_EQ(bot.error, "");
    EXPECT_TRUE(bot.options.bot);
    EXPECT_EQ(bot.options.moves, 250);
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const Case refused[] = {
        {{"--bot"}, "--bot goes with --headless"},
        {{"--headless", "--bot", "--script", "-"}, "--bot plays by itself"},
        {{"--headless", "--moves", "5"}, "--moves goes with --bot"},
        {{"--headless", "--bot", "--moves", "-5"}, "takes a whole number"},
    };
    for (const Case& c : refused) {
        const auto parsed = app::ParseCommandLine(c.args);
        // An accepted command line has an empty error, in which no reason can be found, so it
        // fails here as well.
        EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
    }
}

}  // namespace
