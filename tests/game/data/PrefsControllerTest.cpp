/*
 * Checks the static PrefsController accessors against the key-value store of a headless engine:
 * the values read from an empty store, the key behind each setter, and the setters that do more
 * than write. Setting the score also updates the record and saves, level counters send analytics
 * events, and dates pass through a text form that drops fractions of a second. SaveBatch and
 * SaveWriter are tested together, since a batch delays the flush and a writer adds its value
 * during it. The last test stores boards through the same controller and reads them back with
 * SavedGrids.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"
#include "engine/time/DateTimeText.h"
#include "game/data/PrefsController.h"
#include "game/data/SavedGrids.h"

namespace {

using numbers::PrefsController;

class PrefsControllerTest : public testing::Test {
  protected:
    // Must be declared before store: members are initialised in declaration order, and store is a
    // reference obtained from this engine. Each test gets a new fixture, so no test sees another's
    // values.
    backends::HeadlessEngine host;
    engine::KeyValueStore& store = host.engine().store();
};

TEST_F(PrefsControllerTest, AFreshStoreReadsTheMissingValues) {
    EXPECT_EQ(PrefsController::CurrentScore(), 0);
    EXPECT_EQ(PrefsController::Record(), 0);
    EXPECT_EQ(PrefsController::TutorialFirsAds(), 0);
    EXPECT_EQ(PrefsController::Tutorial(), 0);
    EXPECT_EQ(PrefsController::LastGrid(), "");
    EXPECT_EQ(PrefsController::LevelsComplete(), 0);
    EXPECT_EQ(PrefsController::LevelsReload(), 0);
    EXPECT_EQ(PrefsController::LastGetDaily(), engine::MinDateTime());
    EXPECT_EQ(PrefsController::NextGetDaily(), engine::MinDateTime());
    // The one counter whose missing value is 1 instead of 0, so an empty store already counts as
    // the first day in a row.
    EXPECT_EQ(PrefsController::DayInRow(), 1);
    EXPECT_EQ(PrefsController::DayInRowForBonus(), 0);
}

TEST_F(PrefsControllerTest, EveryPropertyWritesItsOwnKey) {
    struct Case {
        const char* key;
        // Plain function pointers are enough here because the accessors are static; they find the
        // store without being handed the fixture.
        void (*set)(int);
        int (*get)();
    };
    const Case cases[] = {
        {"Record", PrefsController::SetRecord, PrefsController::Record},
        {"TutorialFirstAds", PrefsController::SetTutorialFirsAds, PrefsController::TutorialFirsAds},
        {"Tutorial", PrefsController::SetTutorial, PrefsController::Tutorial},
        {"LevelsComplete", PrefsController::SetLevelsComplete, PrefsController::LevelsComplete},
        {"LevelsReload", PrefsController::SetLevelsReload, PrefsController::LevelsReload},
        {"DayInRow", PrefsController::SetDayInRow, PrefsController::DayInRow},
        {"DayInRowForBonus", PrefsController::SetDayInRowForBonus,
         PrefsController::DayInRowForBonus},
    };
    // Incremented before each use, so the seven cases write 11 to 17. Distinct values expose a
    // setter that writes, or a getter that reads, another property's key.
    int value = 10;
    for (const Case& c : cases) {
        c.set(++value);
        // The fallback -1 is never written, so a key that is absent or spelled differently fails
        // here instead of passing by chance.
        EXPECT_EQ(store.GetInt(c.key, -1), value) << c.key;
        EXPECT_EQ(c.get(), value) << c.key;
    }
    PrefsController::SetLastGrid("{\"Grid\":[]}");
    EXPECT_EQ(store.GetString("LastGrid"), "{\"Grid\":[]}");
    PrefsController::SetLastGrid("");
    EXPECT_EQ(PrefsController::LastGrid(), "");
}

TEST_F(PrefsControllerTest, TheScoreRaisesTheRecordOnlyWhenBeatenAndSaves) {
    // Written straight to the store, so the record starts at 100 without going through the
    // setters. A score of 120 then lifts it to 120, and the later 90 changes only the current
    // score.
    store.SetInt("Record", 100);
    PrefsController::SetCurrentScore(120);
    EXPECT_EQ(PrefsController::Record(), 120);
    // No Save call comes before this, so the score setter itself must have flushed the store.
    EXPECT_FALSE(store.HasUnsavedChanges());
    PrefsController::SetCurrentScore(90);
    EXPECT_EQ(PrefsController::CurrentScore(), 90);
    EXPECT_EQ(PrefsController::Record(), 120);
}

TEST_F(PrefsControllerTest, LevelCountersReportToAnalytics) {
    PrefsController::SetLevelsComplete(3);
    PrefsController::SetLevelsReload(1);
    const auto& events = host.analytics().events();
    // An ASSERT, because the lines below index into events and must not run on a shorter list.
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[0].id, "LevelComplete");
    EXPECT_EQ(events[0].value, 3.0F);
    EXPECT_EQ(events[1].id, "LevelReload");
    EXPECT_EQ(events[1].value, 1.0F);
}

TEST_F(PrefsControllerTest, DatesKeepTheSecondDropTheFractionAndSave) {
    using namespace std::chrono;
    // The 900 ms show that the fraction is cut and not rounded: 21:04:05.900 is stored as
    // 21:04:05, and floor gives the same second when it is read back.
    const engine::LocalTime t(local_days(year{2027} / March / 9).time_since_epoch() + hours{21} +
                              minutes{4} + seconds{5} + milliseconds{900});
    PrefsController::SetNextGetDaily(t);
    EXPECT_EQ(store.GetString("NextGetDaily"), "03/09/2027 21:04:05");
    EXPECT_EQ(PrefsController::NextGetDaily(), floor<seconds>(t));
    EXPECT_FALSE(store.HasUnsavedChanges());
    PrefsController::SetLastGetDaily(t);
    EXPECT_EQ(PrefsController::LastGetDaily(), floor<seconds>(t));
}

TEST_F(PrefsControllerTest, AnUnreadableDateReadsAsTheEarliestWithAWarning) {
    store.SetString("NextGetDaily", "tomorrow-ish");
    // Capturing has to begin before the read, since the warning is logged while the getter parses
    // the text.
    engine::LogCapture log;
    EXPECT_EQ(PrefsController::NextGetDaily(), engine::MinDateTime());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"NextGetDaily\" is not a date-time"));
}

TEST_F(PrefsControllerTest, AWriterPutsItsValueInEachFlushUntilItEnds) {
    int held = 30;
    int writes = 0;
    {
        // The callback holds held and writes by reference, so it reports what held contains when
        // the flush happens, not when the writer was made. Both locals must outlive the writer.
        const PrefsController::SaveWriter writer([&] {
            ++writes;
            PrefsController::SetAchievementPoints(held);
        });
        {
            // While this object lives, the two score changes do not flush. Its destructor at the
            // closing brace triggers one flush, by which time held is 60, so the writer runs once
            // and stores 60.
            const PrefsController::SaveBatch oneMoment;
            PrefsController::SetCurrentScore(30);
            held = 60;
            PrefsController::SetCurrentScore(60);
        }
        EXPECT_EQ(writes, 1) << "one flush for the batch";
        EXPECT_EQ(PrefsController::AchievementPoints(), 60) << "what it held at the flush";
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    held = 90;
    // The writer's scope has ended, so this save leaves the stored points at 60 although held is
    // now 90.
    PrefsController::Save();
    EXPECT_EQ(writes, 1) << "an ended writer writes nothing";
    EXPECT_EQ(PrefsController::AchievementPoints(), 60);
}

}  // namespace

namespace {

TEST(SavedBoard, OnlyABoardWithCellsCountsAndAnythingElseIsReportedOnce) {
    backends::HeadlessEngine host;
    struct Case {
        const char* stored;
        bool board;
        bool warned;
    };
    // Empty text and an empty cell list are normal ways of having no board, so they give no
    // warning. Text that does not parse, and a cell with weight 12, give no board either but are
    // warned about once.
    const Case cases[] = {
        {"", false, false},
        {"{\"Grid\":[]}", false, false},
        {"{\"Grid\":[{\"_weight\":4,\"_value\":-1,\"_currentIndex\":0,\"_cellView\":{}}]}", true,
         false},
        {"not a board", false, true},
        {"{\"Grid\":[{\"_weight\":12,\"_value\":3}]}", false, true},
    };
    for (const Case& c : cases) {
        numbers::PrefsController::SetLastGrid(c.stored);
        // A new capture for each case starts the count at zero, so a warning from one case cannot
        // be counted in the next.
        engine::LogCapture log;
        EXPECT_EQ(numbers::SavedGrids::ReadLastGrid().has_value(), c.board) << c.stored;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warned ? 1U : 0U) << c.stored;
    }
}

}  // namespace
