/*
 * Writes daily results, streaks and unfinished boards through the store into an in-memory
 * key-value store and reads them back for chosen dates. Reads take the day being asked about, so
 * one stored value can count as current for one date and as nothing for the next. Recording a
 * clear updates the result and the streak, drops that day's progress and flushes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"
#include "game/daily_puzzle/DailyPuzzleStore.h"

namespace {

using numbers::daily_puzzle::DailyPuzzleStore;

class DailyPuzzleStoreTest : public testing::Test {
  protected:
    // Declared before the store that is built on it, so it is constructed first and destroyed
    // last.
    engine::KeyValueStore kv;
    DailyPuzzleStore store{kv};
};

// A streak depends on the last cleared day and the day asked about. After a clear on 20270101 it
// reads 3 on that day and the next, then 0 on 20270103, while the best stays 3. The clear on
// 20270103 therefore starts again at 1.
TEST_F(DailyPuzzleStoreTest, ClearedDaysInARowBuildTheStreakAndASkippedDayBreaksIt) {
    store.RecordCleared(20261230, 14);
    store.RecordCleared(20261231, 12);
    store.RecordCleared(20270101, 15);  // across the year's end
    EXPECT_EQ(store.Streak(20270101).streak, 3);
    EXPECT_EQ(store.Streak(20270102).streak, 3) << "the day after still stands until it ends";
    EXPECT_EQ(store.Streak(20270103).streak, 0) << "a whole day without a clear";
    EXPECT_EQ(store.Streak(20270103).best, 3);
    store.RecordCleared(20270103, 10);
    EXPECT_EQ(store.Streak(20270103).streak, 1);
    EXPECT_EQ(store.Streak(20270103).best, 3);

    const auto result = store.Result(20270103);
    EXPECT_EQ(result.date, 20270103);
    EXPECT_TRUE(result.cleared);
    EXPECT_EQ(result.moves, 10);
    EXPECT_FALSE(store.Result(20270104).cleared) << "yesterday's result is not today's";
}

TEST_F(DailyPuzzleStoreTest, ClearingTheSameDayAgainKeepsTheFewerMovesAndCountsOneDay) {
    store.SaveProgress({20261225, 3, {1, -1, 5}});
    store.RecordCleared(20261225, 13);
    EXPECT_FALSE(store.Progress(20261225)) << "a cleared board is no longer in progress";
    // The worse count of 15 must leave the 13 in place, and the better 11 replaces it. Repeats do
    // not lengthen the streak.
    store.RecordCleared(20261225, 15);
    store.RecordCleared(20261225, 11);
    EXPECT_EQ(store.Result(20261225).moves, 11);
    EXPECT_EQ(store.Streak(20261225).streak, 1);
    EXPECT_TRUE(kv.HasKey(DailyPuzzleStore::kResultKey));
    EXPECT_FALSE(kv.HasUnsavedChanges()) << "the clear is flushed at once";
}

TEST_F(DailyPuzzleStoreTest, ProgressIsTodaysOnly) {
    store.SaveProgress({20261225, 4, {3, -3, 7, 2}});
    const auto progress = store.Progress(20261225);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->moves, 4);
    EXPECT_EQ(progress->board, (std::vector<int>{3, -3, 7, 2}));
    EXPECT_FALSE(store.Progress(20261226)) << "a new day starts the new puzzle";
}

TEST_F(DailyPuzzleStoreTest, DamagedValuesAreLoggedAndReadAsNone) {
    struct Case {
        const char* key;
        std::string value;
    };
    const Case cases[] = {
        {DailyPuzzleStore::kResultKey, "{not json"},
        {DailyPuzzleStore::kResultKey, R"({"date":20261225,"cleared":true,"moves":-4})"},
        {DailyPuzzleStore::kResultKey, R"({"date":"today"})"},
        {DailyPuzzleStore::kStreakKey, "[]"},
        {DailyPuzzleStore::kStreakKey, R"({"streak":-2,"best":5,"lastCleared":20261224})"},
        {DailyPuzzleStore::kStreakKey, R"({"streak":2,"best":5,"lastCleared":20261340})"},
        {DailyPuzzleStore::kProgressKey, R"({"date":20261225,"moves":1,"board":[]})"},
        {DailyPuzzleStore::kProgressKey, R"({"date":20261225,"moves":1,"board":[1,0,3]})"},
        {DailyPuzzleStore::kProgressKey, R"({"date":20261225,"moves":1,"board":[1,12]})"},
        {DailyPuzzleStore::kProgressKey, R"({"date":20261225,"moves":-1,"board":[1,1]})"},
    };
    // One key is damaged at a time in an emptied store, so the warning must name that key. A value
    // with one bad member is refused as a whole: a streak of -2 last cleared on 20261224 would
    // still be current on 20261225, yet it reads as 0.
    for (const Case& c : cases) {
        kv.DeleteAll();
        kv.SetString(c.key, c.value);
        engine::LogCapture log;
        EXPECT_FALSE(store.Result(20261225).cleared) << c.value;
        EXPECT_EQ(store.Result(20261225).moves, 0) << c.value;
        EXPECT_EQ(store.Streak(20261225).streak, 0) << c.value;
        EXPECT_FALSE(store.Progress(20261225)) << c.value;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.key)) << c.value;
        // Clearing the day afterwards writes sound values over the damaged ones.
        store.RecordCleared(20261225, 9);
        EXPECT_EQ(store.Result(20261225).moves, 9) << c.value;
        EXPECT_EQ(store.Streak(20261225).streak, 1) << c.value;
    }
}

}  // namespace
