/*
 * Moves a WallClock by hand and compares the LocalTime it reports with exact expected values. A
 * ManualClock supplies the running time, while Advance and Set on the wall clock shift or replace
 * the date, so Now() reflects both sources together. Results beyond either end of years 1 to 9999
 * are expected to stop at that end.
 */
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/time/Clocks.h"
#include "engine/time/DateTimeText.h"

namespace {

using namespace std::chrono;
using engine::LocalTime;

const LocalTime kStart{local_days{2026y / December / 23}.time_since_epoch() + 12h};
const LocalTime kFirst{local_days{1y / January / 1}.time_since_epoch()};
const LocalTime kLast{local_days{9999y / December / 31}.time_since_epoch() + 23h + 59min + 59s +
                      999999us};

// The longest single move the automation protocol lets a script make.
constexpr double kYear = 3600.0 * 24 * 365;

TEST(WallClock, MovesWithItsClockAndByAdvances) {
    engine::ManualClock clock;
    engine::WallClock wall(clock, kStart);
    clock.Advance(90.5);
    EXPECT_EQ(wall.Now(), kStart + 90s + 500ms);
    wall.Advance(-3600.0);
    EXPECT_EQ(wall.Now(), kStart - 1h + 90s + 500ms);
    // Set discards what has built up so far: the 90.5 s on the clock and the hour taken back no
    // longer count, so one more second gives kStart + 1s.
    wall.Set(kStart);
    clock.Advance(1.0);
    EXPECT_EQ(wall.Now(), kStart + 1s);
}

TEST(WallClock, StopsAtTheEndsOfTheCalendarHoweverFarItIsMoved) {
    engine::ManualClock clock;
    engine::WallClock wall(clock, kStart);
    // 300,000 years forward is beyond what 64 bits of microseconds hold.
    LocalTime previous = wall.Now();
    for (int i = 0; i < 300000; ++i) {
        wall.Advance(kYear);
        ASSERT_GE(wall.Now(), previous) << "after " << i + 1 << " years";
        previous = wall.Now();
    }
    EXPECT_EQ(wall.Now(), kLast);
    EXPECT_EQ(engine::FormatGeneralDateTime(wall.Now()), "12/31/9999 23:59:59");
    EXPECT_TRUE(engine::ParseGeneralDateTime(engine::FormatGeneralDateTime(wall.Now())));

    // Time pushed past the end is not remembered, so a single year back leaves kLast at once, by
    // exactly 31,536,000 s.
    wall.Advance(-kYear);
    EXPECT_EQ(wall.Now(), kLast - duration_cast<microseconds>(duration<double>(kYear)));
    for (int i = 0; i < 300000; ++i) {
        wall.Advance(-kYear);
    }
    EXPECT_EQ(wall.Now(), kFirst);
    EXPECT_EQ(engine::FormatGeneralDateTime(wall.Now()), "01/01/0001 00:00:00");

    const struct {
        double seconds;
        LocalTime expected;
    } odd[] = {
        {std::numeric_limits<double>::infinity(), kLast},
        {-std::numeric_limits<double>::infinity(), kFirst},
        {std::numeric_limits<double>::quiet_NaN(), kStart},
        {1e300, kLast},
        {-1e300, kFirst},
    };
    for (const auto& c : odd) {
        // Each case starts from kStart again, because the one before may have left the time at an
        // end. NaN then shows as no movement.
        wall.Set(kStart);
        wall.Advance(c.seconds);
        EXPECT_EQ(wall.Now(), c.expected) << c.seconds;
    }

    // The clock it follows can run far too.
    wall.Set(kStart);
    clock.Advance(1e300);
    EXPECT_EQ(wall.Now(), kLast);
}

}  // namespace
