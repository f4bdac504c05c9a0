#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsTheOptionsItKnows) {
    const auto r = app::ParseCommandLine(
        {"--data-dir", "/tmp/x", "--seed", "42", "--frames", "7", "--assets", "a"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.seed, 42U);
    EXPECT_EQ(r.options.frames, 7);
    EXPECT_EQ(r.options.assetsDir, "a");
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
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--what"}, "unknown option --what"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::ParseCommandLine(c.args).error, c.error) << c.args[0];
    }
}

}  // namespace
