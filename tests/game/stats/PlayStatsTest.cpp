/*
 * Checks the texts and counters behind the play statistics. Time and value formatting run on plain
 * arguments, while the streak, booster and level numbers are read from the key-value store of a
 * headless engine. The store test builds on itself: each step starts from the values the previous
 * one left.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "game/localization/Languages.h"
#include "game/stats/PlayStats.h"

namespace {

TEST(PlayStats, TimePlayedShowsWholeHoursAndMinutes) {
    numbers::Languages lang;
    lang.TimePlayedFormat = "{0} h {1} min";
    // Seconds are cut off, not rounded, so 3599 still reads 59 minutes. 9140 is 2 * 3600 + 32 * 60
    // + 20, and a negative time reads as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "0 h 0 min"},    {59, "0 h 0 min"},    {60, "0 h 1 min"}, {3599, "0 h 59 min"},
        {3600, "1 h 0 min"}, {9140, "2 h 32 min"}, {-5, "0 h 0 min"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(numbers::PlayStats::TimePlayedText(seconds, lang), text) << seconds;
    }
}

TEST(PlayStats, FillPutsEachValueInItsPlaceOnce) {
    EXPECT_EQ(numbers::PlayStats::Fill("{1}, then {0}; {0}", {"a", "b"}), "b, then a; a");
    EXPECT_EQ(numbers::PlayStats::Fill("Level {0}", {"{0}"}), "Level {0}")
        << "a value is not read as a mark";
}

TEST(PlayStats, TheLongestStreakNeverFallsBelowTheCurrentOneAndDamageReadsAsNone) {
    backends::HeadlessEngine host;
    engine::KeyValueStore& store = host.engine().store();
    EXPECT_EQ(numbers::PlayStats::LongestStreak(), 0) << "nothing claimed";
    store.SetInt("DayInRow", 3);
    store.SetInt(numbers::PlayStats::kLongestStreakKey, 9);
    EXPECT_EQ(numbers::PlayStats::LongestStreak(), 9) << "a longer one earlier";
    store.SetInt("DayInRow", 12);
    numbers::PlayStats::KeepLongestStreak();
    EXPECT_EQ(store.GetInt(numbers::PlayStats::kLongestStreakKey), 12);
    // A negative stored count is taken as zero, so one use gives 1 and not -3.
    store.SetInt(numbers::PlayStats::kBoostersUsedKey, -4);
    numbers::PlayStats::CountBoosterUse();
    EXPECT_EQ(numbers::PlayStats::BoostersUsed(), 1);
    store.SetInt("LevelsComplete", 2147483647);
    EXPECT_EQ(numbers::PlayStats::LevelNumber(), 2147483647) << "saturates, never wraps";
}

}  // namespace
