/*
 * Checks how Settings::Load combines a shipped JSON file with an override from the data directory,
 * and what the typed getters return. The shipped path comes first and the override second, and the
 * override's top-level keys win. A file that is absent is passed over quietly, while one that is
 * malformed, too deep, too large or not regular is logged and dropped as a whole. The getters then
 * fall back to the caller's default for a missing key or a wrong type, so a bad file or value does
 * not stop the load.
 */
#include "engine/io/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace {

using engine::LogLevel;
using engine::Settings;

void Write(const std::filesystem::path& file, const std::string& text) {
    // Opening the stream creates the file even for an empty text, so that case tests an empty file
    // rather than a missing one.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(SettingsTest, TheDataDirectoryFileOverridesKeyByKey) {
    testing_support::TempDir dir;
    Write(dir.path() / "shipped.json",
          R"({"applicationId":"com.shipped","revenueUrl":"","testAds":{"fill":true},"n":2})");
    Write(dir.path() / "settings.json", R"({"revenueUrl":"https://r.example/send_current_time",
                                            "testAds":{"latency":1}})");

    const Settings s = Settings::Load(dir.path() / "shipped.json", dir.path() / "settings.json");

    EXPECT_EQ(s.String("applicationId"), "com.shipped");
    EXPECT_EQ(s.String("revenueUrl"), "https://r.example/send_current_time");
    // A whole object is one key: the override replaces it, it is not merged into.
    EXPECT_EQ(s.Object("testAds"), nlohmann::json({{"latency", 1}}));
    // The file holds the integer 2; Number gives it back as a double.
    EXPECT_EQ(s.Number("n"), 2.0);
    EXPECT_EQ(s.String("missing", "fallback"), "fallback");
    EXPECT_FALSE(s.Has("missing"));
}

TEST(SettingsTest, BadFilesAndWrongTypesAreLoggedAndFallBack) {
    testing_support::TempDir dir;
    Write(dir.path() / "shipped.json",
          R"({"applicationId":7,"geoBaseUrl":"http://geo","flag":"yes","testAds":[1]})");
    // Text that does not parse and valid JSON whose top level is not an object are treated alike:
    // the file is dropped and the shipped values stay.
    for (const char* broken : {"{not json", "[1,2]", "\"text\"", ""}) {
        Write(dir.path() / "settings.json", broken);
        engine::LogCapture log;
        const Settings s =
            Settings::Load(dir.path() / "shipped.json", dir.path() / "settings.json");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.json")) << broken;
        EXPECT_EQ(s.String("geoBaseUrl"), "http://geo") << broken;

        // The value 7 is not turned into "7"; the default is returned and the mismatch logged
        // under the key's name.
        EXPECT_EQ(s.String("applicationId", "com.default"), "com.default");
        EXPECT_EQ(s.Bool("flag", true), true);
        EXPECT_EQ(s.Object("testAds"), nlohmann::json::object());
        EXPECT_EQ(s.Number("geoBaseUrl", 3.0), 3.0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"applicationId\" is not a string"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "\"testAds\" is not an object"));
    }
}

TEST(SettingsTest, MissingFilesLeaveEveryKeyAtItsDefaultQuietly) {
    engine::LogCapture log;
    // Covers both ways of having no file, a path that does not exist and an empty path; neither
    // logs anything.
    const Settings s = Settings::Load("/nonexistent/settings.json", {});
    EXPECT_EQ(s.String("revenueUrl"), "");
    EXPECT_EQ(s.Number("httpTimeoutSeconds", 10.0), 10.0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SettingsTest, TheShippedFileParsesWithNoHostsSet) {
    engine::LogCapture log;
    // Reads the real file from the assets folder that the build passes in as a macro, so an edit
    // that breaks its JSON fails here.
    const Settings s = Settings::Load(
        std::filesystem::path(NUMBERS_ASSETS_DIR) / "config" / std::string(Settings::kFileName),
        {});
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(s.String("applicationId").empty());
    for (const char* key : {"revenueUrl", "ipEchoUrl", "geoBaseUrl"}) {
        EXPECT_EQ(s.String(key, "unset"), "") << key;
    }
    EXPECT_TRUE(s.Values().at("testAds").is_object());
}

// What a hostile override costs: nesting that would overflow the stack of a recursive copy, a
// file too large to read at start-up, a device that never ends. Each is refused in one line and
// the shipped settings stay.
TEST(SettingsTest, AnOverrideTooDeepOrTooLargeIsRefusedAndTheShippedSettingsStay) {
    testing_support::TempDir dir;
    Write(dir.path() / "shipped.json", R"({"applicationId":"com.shipped"})");
    // 100000 arrays inside one another: short enough in bytes, about 200 kB, that the depth is
    // what gets it refused.
    const std::string deep =
        R"({"testAds":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The padding alone is 1 << 20 = 1048576 bytes, so the file is slightly over 1 MiB although
    // its nesting is flat.
    const std::string large =
        R"({"applicationId":"com.large","pad":")" + std::string(1 << 20, 'x') + "\"}";
    const struct {
        const char* what;
        std::string text;
        const char* problem;
    } cases[] = {{"deep", deep, "nested"}, {"large", large, "larger than"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(dir.path() / "settings.json", c.text);
        engine::LogCapture log;
        const Settings s =
            Settings::Load(dir.path() / "shipped.json", dir.path() / "settings.json");
        EXPECT_EQ(s.String("applicationId"), "com.shipped");
        // Nothing of a refused file is kept, not even the key in front of the part that was too
        // deep.
        EXPECT_FALSE(s.Has("testAds"));
        ASSERT_EQ(log.Count(LogLevel::Error), 1U);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem)) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.json"));
    }

    // The same file is read through a link in the assets, never in the data folder.
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero.json");
    engine::LogCapture log;
    // One path in both places gives two different errors: as the shipped file the link is followed
    // and ends at a device, as the override the link itself is refused.
    const Settings s = Settings::Load(dir.path() / "zero.json", dir.path() / "zero.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 2U);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a device"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a symbolic link"));
    EXPECT_TRUE(s.Values().empty());
}

TEST(SettingsTest, NestingAndSizeWithinTheLimitsAreKeptWhole) {
    testing_support::TempDir dir;
    std::string nested = "1";
    // Wraps the number 1 in 32 objects; the "testAds" value and the file's own object around it
    // make 33 levels.
    for (int i = 0; i < 32; ++i) {
        nested = R"({"k":)" + nested + "}";
    }
    // 512 KiB, half the padding used in the refused case, has to come back unshortened.
    const std::string value(512 * 1024, 'v');
    Write(dir.path() / "settings.json",
          R"({"testAds":)" + nested + R"(,"applicationId":")" + value + "\"}");
    engine::LogCapture log;
    const Settings s = Settings::Load({}, dir.path() / "settings.json");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(s.String("applicationId"), value);
    const nlohmann::json* node = &s.Values().at("testAds");
    // Walks down the same 32 levels, checking each is an object before at("k"), and ends at the
    // innermost 1.
    for (int i = 0; i < 32; ++i) {
        ASSERT_TRUE(node->is_object()) << i;
        node = &node->at("k");
    }
    EXPECT_EQ(*node, 1);
}

}  // namespace
