/*
 * Checks how Resources turns names into loaded objects, using files written to a temporary folder.
 * The fixture roots a Resources object at that folder; a test writes JSON below "Resources/" or
 * "StreamingAssets/" and then asks for it by name, without the extension for loaded assets and
 * with it for streaming ones. Failures are judged by the null result together with the lines a
 * LogCapture collects, so the capture has to exist before the load it watches.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "support/TempDir.h"

namespace {

struct Settings {
    int level = 0;
    std::string name;
    // Ties each JSON key to the member it fills; the field's name also turns up in the error when
    // a value has the wrong type.
    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("level", &Settings::level),
                          engine::JsonField("name", &Settings::name)};
    }
};

class ResourcesTest : public testing::Test {
protected:
    void Write(const std::string& relative, const std::string& text) {
        // An ofstream does not create folders, so the parents are made first.
        const auto file = dir.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    testing_support::TempDir dir;
    // Has to stay below dir: members are initialised in order of declaration, and this one reads
    // dir.path().
    engine::Resources resources{dir.path()};
};

TEST_F(ResourcesTest, LoadReturnsOneSharedInstancePerName) {
    Write("Resources/Config/Main.json", R"({"level":3,"name":"main"})");
    const auto first = resources.Load<Settings>("Config/Main");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->level, 3);
    first->level = 4;  // the same object for everybody who loads it
    EXPECT_EQ(resources.Load<Settings>("Config/Main"), first);
    EXPECT_EQ(resources.Load<Settings>("Config/Main")->level, 4);
    // The edit to 4 was made in memory only, so once the cache is dropped the next load reads 3
    // from the file again.
    resources.UnloadAll();
    EXPECT_EQ(resources.Load<Settings>("Config/Main")->level, 3);
}

TEST_F(ResourcesTest, MissingIsNullAndMalformedIsNullWithAnError) {
    Write("Resources/Broken.json", R"({"level":"high"})");
    engine::LogCapture log;
    EXPECT_EQ(resources.Load<Settings>("Nothing"), nullptr);
    EXPECT_EQ(log.Lines().size(), 0U);
    EXPECT_EQ(resources.Load<Settings>("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Broken\" could not be read: level"));
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRefused) {
    // A real file just above "Resources/", so a null for "../Secret" shows a refusal and not
    // merely a missing file.
    Write("Secret.json", R"({"level":9})");
    Write("StreamingAssets/enus.json", "{}");
    for (const char* name : {"../Secret", "/etc/passwd", "a/../../Secret", ""}) {
        EXPECT_EQ(resources.Load<Settings>(name), nullptr) << name;
    }
    EXPECT_FALSE(resources.StreamingAssetExists("../Secret.json"));
    EXPECT_TRUE(resources.StreamingAssetExists("enus.json"));
    EXPECT_EQ(resources.ReadStreamingAsset("enus.json"), "{}");
    EXPECT_EQ(resources.ReadStreamingAsset("none.json"), std::nullopt);
}

TEST_F(ResourcesTest, LoadAllTakesAFolderInNameOrderOrASingleFile) {
    Write("Resources/Levels/b.json", R"({"level":2})");
    Write("Resources/Levels/a.json", R"({"level":1})");
    Write("Resources/Levels/deep/c.json", R"({"level":3})");
    Write("Resources/Levels/bad.json", "not json");
    engine::LogCapture log;  // the bad file is reported, and left out
    const auto all = resources.LoadAll<Settings>("Levels");
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[0]->level, 1);
    EXPECT_EQ(all[1]->level, 2);
    EXPECT_EQ(all[2]->level, 3);
    // LoadAll hands out the same shared instances as Load, under the full name with its folder.
    EXPECT_EQ(all[0], resources.Load<Settings>("Levels/a"));
    EXPECT_EQ(resources.LoadAll<Settings>("Levels/b").size(), 1U);
    EXPECT_TRUE(resources.LoadAll<Settings>("None").empty());
}

TEST_F(ResourcesTest, ClipsAreSynthesizedFromTheirTones) {
    Write("Resources/Audio/Tap.json",
          R"({"tones":[{"frequency":440,"start":0,"duration":0.1,"gain":0.5},
                       {"frequency":660,"start":0.05,"duration":0.1,"gain":0.5,"wave":"square"}]})");
    Write("Resources/Audio/Bad.json", R"({"tones":[{"wave":"saw"}]})");
    const auto clip = resources.Load<engine::AudioClip>("Audio/Tap");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Tap");
    // The length is the latest end of any tone: the first ends at 0 + 0.1 s, the second at 0.05 +
    // 0.1 = 0.15 s.
    EXPECT_FLOAT_EQ(clip->length(), 0.15F);
    const auto& samples = clip->Samples();
    EXPECT_NEAR(static_cast<double>(samples.size()), 0.15 * engine::AudioClip::kSampleRate, 1.0);
    const auto loudest = *std::max_element(samples.begin(), samples.end());
    EXPECT_GT(loudest, 0.3F);
    EXPECT_LE(loudest, 1.0F);
    engine::LogCapture log;
    EXPECT_EQ(resources.Load<engine::AudioClip>("Audio/Bad"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unknown wave"));
}

}  // namespace
