/*
 * Loads the game's shared assets through a headless engine and checks both the loading and the
 * shipped content. Each test builds its own host first, since the static getters answer from that
 * engine's resources. The content tests guard rules the data files must keep, and the last two
 * cover an unloaded asset and a clip that can't be found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "game/scriptables/StaticData.h"
#include "support/TempDir.h"

namespace {

engine::EngineConfig ShippedAssets() {
    engine::EngineConfig config;
    config.assetsDir = NUMBERS_ASSETS_DIR;
    return config;
}

TEST(StaticData, LoadsEachShippedAssetOnceAndSharesIt) {
    backends::HeadlessEngine host(ShippedAssets());
    const auto audio = numbers::StaticData::GetAudio();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(numbers::StaticData::GetAudio(), audio);
    EXPECT_EQ(host.engine().resources().Load<numbers::AudioFilesSO>("AudioFiles"), audio);
    ASSERT_NE(numbers::StaticData::GetEvents(), nullptr);
    EXPECT_EQ(numbers::StaticData::GetEvents(), numbers::StaticData::GetEvents());
    ASSERT_NE(numbers::StaticData::GetDaily(), nullptr);
}

TEST(StaticData, TheShippedSoundTableNamesTwelveClipsAndOnlyTheMusicLoops) {
    backends::HeadlessEngine host(ShippedAssets());
    const auto audio = numbers::StaticData::GetAudio();
    ASSERT_NE(audio, nullptr);
    int clips = 0;
    // Unpacks the tuple of field descriptions and runs the inner lambda once per field, in order,
    // through a fold over the comma operator. Each field's member pointer picks its entry out of
    // the table, so a field added to JsonFields is checked without touching this loop.
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const numbers::AudioData& entry = (*audio).*(field.member);
                    EXPECT_NE(entry.clip, nullptr) << field.name;
                    EXPECT_GT(entry.volume, 0.0F) << field.name;
                    EXPECT_LE(entry.volume, 1.0F) << field.name;
                    EXPECT_EQ(entry.loop, std::string_view(field.name) == "Music") << field.name;
                    clips += entry.clip ? 1 : 0;
                }(),
                ...);
        },
        numbers::AudioFilesSO::JsonFields());
    EXPECT_EQ(clips, 12);
    EXPECT_GE(audio->Music.clip->length(), 4.0F);
    EXPECT_LE(audio->TapNumber.clip->length(), 0.2F);
}

TEST(StaticData, TheShippedDailyTableCyclesTheBoostersAndEndsBig) {
    backends::HeadlessEngine host(ShippedAssets());
    const auto& days = numbers::StaticData::GetDaily()->DayRw();
    ASSERT_GE(days.size(), 15U);
    // The last day is left out because it breaks the cycle; writing i + 1 also avoids subtracting
    // from an unsigned size. Day index 5, for example, must give the bonus with value 1.
    for (std::size_t i = 0; i + 1 < days.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(days[i].NameBonus), i % 4) << i;
        EXPECT_GE(days[i].Count, 1) << i;
    }
    int most = 0;
    for (std::size_t i = 0; i + 1 < days.size(); ++i) {
        most = std::max(most, days[i].Count);
    }
    EXPECT_GT(days.back().Count, most);
}

TEST(StaticData, ADestroyedAssetIsLoadedAgain) {
    backends::HeadlessEngine host(ShippedAssets());
    // A weak pointer watches the asset without owning it. A shared pointer here would keep it
    // alive through the unload, and expired() would be false.
    std::weak_ptr<numbers::EventBusSO> first = numbers::StaticData::GetEvents();
    host.engine().resources().UnloadAll();
    EXPECT_TRUE(first.expired());
    EXPECT_NE(numbers::StaticData::GetEvents(), nullptr);
}

TEST(StaticData, AMissingClipLeavesItsEntrySilentWithAWarning) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Resources");
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // the engine reads it.
    std::ofstream(dir.path() / "Resources" / "AudioFiles.json")
        << R"({"TapNumber":{"clip":"Audio/Nope","volume":0.5}})";
    engine::EngineConfig config;
    config.assetsDir = dir.path();
    backends::HeadlessEngine host(config);
    // The capture has to exist before GetAudio, as the warning is logged during that load.
    engine::LogCapture log;
    const auto audio = numbers::StaticData::GetAudio();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->TapNumber.clip, nullptr);
    EXPECT_FLOAT_EQ(audio->TapNumber.volume, 0.5F);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no clip \"Audio/Nope\" for TapNumber"));
}

}  // namespace
