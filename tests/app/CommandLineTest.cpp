#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsTheOptionsItKnows) {
    const auto r =
        app::ParseCommandLine({"--data-dir", "/tmp/x", "--seed", "42", "--frames", "7", "--assets",
                               "a", "--lang", "ruru", "--now", "2026-12-24T08:00:00", "--prefs",
                               "p.json", "--headless", "--script", "-", "--size", "270x480"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.seed, 42U);
    EXPECT_EQ(r.options.frames, 7);
    EXPECT_EQ(r.options.assetsDir, "a");
    EXPECT_EQ(r.options.lang, "ruru");
    EXPECT_EQ(r.options.now, "2026-12-24T08:00:00");
    EXPECT_EQ(r.options.prefs, "p.json");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.script, "-");
    EXPECT_EQ(r.options.width, 270);
    EXPECT_EQ(r.options.height, 480);
    EXPECT_FALSE(app::ParseCommandLine({}).options.seed.has_value());
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--seed", "x"}, "--seed takes a whole number"},
        {{"--seed", "-3"}, "--seed takes a whole number"},
        {{"--frames", "-1"}, "--frames takes a whole number of at least 0"},
        {{"--frames", "2x"}, "--frames takes a whole number of at least 0"},
        {{"--lang", "dede"}, "--lang takes enus or ruru"},
        {{"--size", "10"}, "--size takes WxH, for example 540x960"},
        {{"--size", "0x5"}, "--size takes WxH, for example 540x960"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--script", "x"}, "--script goes with --headless"},
        {{"--what"}, "unknown option --what"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::ParseCommandLine(c.args).error, c.error) << c.args[0];
    }
}

}  // namespace
