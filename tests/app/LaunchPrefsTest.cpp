#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "support/TempDir.h"

namespace {

struct PrefsCase {
    const char* number;
    bool accepted;
    int stored;
};

// Whole numbers of the file go into the store only when they fit an int as they are; one
// above the signed 64-bit range used to wrap round to a small negative and be stored.
TEST(LaunchPrefs, AWholeNumberIsStoredExactlyOrRefused) {
    const PrefsCase cases[] = {
        {"0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"9223372036854775808", false, 0},
        {"18446744073709551615", false, 0},
        {"18446744071562067968", false, 0},  // 2^64 - 2^31: wraps to INT32_MIN
    };
    testing_support::TempDir dir;
    for (const PrefsCase& c : cases) {
        const auto file = dir.path() / "prefs.json";
        std::ofstream(file) << "{\"CurrentScore\":" << c.number << "}";
        app::Options options;
        options.assetsDir = NUMBERS_ASSETS_DIR;
        options.dataDir = (dir.path() / "data").string();
        options.prefs = file.string();
        std::string error;
        const auto settings = app::PrepareLaunch(options, error);
        ASSERT_EQ(settings.has_value(), c.accepted) << c.number << ": " << error;
        if (c.accepted) {
            ASSERT_EQ(settings->prefs.size(), 1U);
            EXPECT_EQ(std::get<int>(settings->prefs[0].second), c.stored) << c.number;
        } else {
            EXPECT_NE(error.find("32-bit integer"), std::string::npos) << error;
        }
    }
}

}  // namespace
