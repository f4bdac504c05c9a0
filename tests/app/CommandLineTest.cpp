/*
 * Checks how command-line arguments become options, which errors come back for bad ones, and how
 * the usage text is laid out. ParseCommandLine returns an error string beside the options, and an
 * empty error means the line was accepted. The messages are compared whole, so their wording and
 * limits are fixed here.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"

namespace {

// Numbers are given at the top of their range, 18446744073709551615 for the seed and 2147483647
// for frames, to show that the limits themselves are accepted. The first seed must still parse,
// though the later 42 replaces it.
TEST(CommandLine, ReadsTheOptionsItKnows) {
    const auto r =
        app::ParseCommandLine({"--data-dir", "/tmp/x",     "--seed",     "18446744073709551615",
                               "--frames",   "2147483647", "--assets",   "a",
                               "--lang",     "ruru",       "--now",      "2026-12-24T08:00:00",
                               "--prefs",    "p.json",     "--headless", "--script",
                               "-",          "--size",     "270x480",    "--seed",
                               "42"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.seed, 42U) << "the last of a repeated option counts";
    EXPECT_EQ(r.options.frames, 2147483647);
    EXPECT_EQ(r.options.assetsDir, "a");
    EXPECT_EQ(r.options.lang, "ruru");
    EXPECT_EQ(r.options.now, "2026-12-24T08:00:00");
    EXPECT_EQ(r.options.prefs, "p.json");
    EXPECT_TRUE(r.options.headless);
    // A lone dash is taken as the value of --script, not as the start of another option.
    EXPECT_EQ(r.options.script, "-");
    EXPECT_EQ(r.options.width, 270);
    EXPECT_EQ(r.options.height, 480);
    EXPECT_FALSE(r.options.help);
    const auto none = app::ParseCommandLine({});
    EXPECT_EQ(none.error, "");
    // Seed and frames have no default value: they stay empty, so a caller can tell "not given"
    // from 0. The size does have one.
    EXPECT_FALSE(none.options.seed.has_value());
    EXPECT_FALSE(none.options.frames.has_value());
    EXPECT_EQ(none.options.width, 540);
    EXPECT_TRUE(app::ParseCommandLine({"--frames", "0", "-h"}).options.help);
    // --version answers alone: what else the line holds is neither run nor refused.
    const auto version = app::ParseCommandLine({"--script", "x", "--version"});
    EXPECT_EQ(version.error, "");
    EXPECT_TRUE(version.options.version);
    EXPECT_FALSE(none.options.version);
}

// Each refusal names the limit the value broke, and no value is wrapped or cut into range.
TEST(CommandLine, RefusesWhatItCannotUseAndSaysWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // Several cases sit one step outside a limit: 18446744073709551616 is the largest seed plus
    // one, 8193 is one over the longest side, and the 0 in 0x5 is one under the shortest. "2x"
    // shows that a number with something after it is refused, not read as 2.
    const Case cases[] = {
        {{"--seed", "x"}, "--seed: takes a whole number from 0 to 18446744073709551615, not \"x\""},
        {{"--seed", "-1"},
         "--seed: takes a whole number from 0 to 18446744073709551615, not \"-1\""},
        {{"--seed", "18446744073709551616"},
         "--seed: takes a whole number from 0 to 18446744073709551615, not "
         "\"18446744073709551616\""},
        {{"--frames", "-1"}, "--frames: takes a whole number from 0 to 2147483647, not \"-1\""},
        {{"--frames", "99999999999"},
         "--frames: takes a whole number from 0 to 2147483647, not \"99999999999\""},
        {{"--frames", "2x"}, "--frames: takes a whole number from 0 to 2147483647, not \"2x\""},
        {{"--lang", "dede"}, "--lang: takes enus or ruru, not \"dede\""},
        {{"--now", "2026-13-01T00:00:00"},
         "--now: takes a date and time as YYYY-MM-DDTHH:MM:SS, not \"2026-13-01T00:00:00\""},
        {{"--size", "10"},
         "--size: takes WxH with sides from 1 to 8192, for example 540x960, not \"10\""},
        {{"--size", "0x5"},
         "--size: takes WxH with sides from 1 to 8192, for example 540x960, not \"0x5\""},
        {{"--size", "8193x5"},
         "--size: takes WxH with sides from 1 to 8192, for example 540x960, not \"8193x5\""},
        {{"--data-dir"}, "--data-dir: 1 required DIR missing"},
        {{"--script", "x"}, "--script goes with --headless"},
        {{"--what"}, "The following argument was not expected: --what"},
        {{"stray"}, "The following argument was not expected: stray"},
    };
    for (const Case& c : cases) {
        const auto result = app::ParseCommandLine(c.args);
        EXPECT_EQ(result.error, c.error) << c.args[0];
    }
}

// The usage is a table: every option's text starts in one column.
TEST(CommandLine, TheUsageListsEveryOptionInOneColumn) {
    const std::string usage = app::UsageText();
    EXPECT_EQ(usage.rfind("usage: numbers", 0), 0U) << usage;
    std::size_t column = 0;
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) {
        // Only lines that begin with two spaces and a dash are option rows; the heading and other
        // lines are passed over.
        if (line.rfind("  -", 0) != 0) {
            continue;
        }
        // The search starts after the two leading spaces and looks for the next double space,
        // which ends the option's name. In "  --seed N   text" the single space before N does not
        // match, the gap is found at 10 and the text starts at 13.
        const auto gap = line.find("  ", 2);
        ASSERT_NE(gap, std::string::npos) << line;
        const auto text = line.find_first_not_of(' ', gap);
        // 0 means no row has been seen yet, which works because a description cannot start at
        // column 0. The first row sets the column and the others must match it.
        if (column == 0) {
            column = text;
        }
        EXPECT_EQ(text, column) << line;
    }
    for (const char* option :
         {"--data-dir DIR", "--assets DIR", "--seed N", "--lang enus|ruru",
          "--now YYYY-MM-DDTHH:MM:SS", "--prefs FILE", "--headless", "--script FILE|-",
          "--screenshot FILE.png", "--frames N", "--size WxH", "--help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
