/*
 * Checks that the month/day/year text form is written and parsed as exact opposites, down to whole
 * seconds, and that text differing from it even slightly is refused with nullopt.
 */
#include <gtest/gtest.h>

#include "engine/time/DateTimeText.h"

namespace {

using namespace std::chrono;

TEST(DateTimeText, FormatsTheGeneralFormAndReadsItBack) {
    const engine::LocalTime t = engine::LocalTime(
        local_days(year{2026} / December / 3).time_since_epoch() + hours{7} + minutes{5} +
        seconds{9} + milliseconds{750});
    EXPECT_EQ(engine::FormatGeneralDateTime(t), "12/03/2026 07:05:09");
    // The text has no fraction, so the 750 ms are lost and the result equals t rounded down to the
    // second.
    EXPECT_EQ(engine::ParseGeneralDateTime("12/03/2026 07:05:09"), floor<seconds>(t));
    EXPECT_EQ(engine::FormatGeneralDateTime(engine::MinDateTime()), "01/01/0001 00:00:00");
    EXPECT_EQ(engine::ParseGeneralDateTime("01/01/0001 00:00:00"), engine::MinDateTime());
    EXPECT_EQ(engine::FormatGeneralDateTime(engine::LocalTime(
                  local_days(year{2024} / February / 29).time_since_epoch() + hours{23})),
              "02/29/2024 23:00:00");
}

TEST(DateTimeText, RefusesAnythingElse) {
    // Includes near misses: unpadded fields, month 13, February 30, hour 24 and year 0.
    for (const char* text : {"", "garbage", "12/3/2026 07:05:09", "13/01/2026 00:00:00",
                             "02/30/2026 00:00:00", "01/01/2026 24:00:00", "01/01/2026 7:05:09 PM",
                             "01/01/0000 00:00:00", "01/01/2026T00:00:00", "+1/01/2026 00:00:00"}) {
        EXPECT_EQ(engine::ParseGeneralDateTime(text), std::nullopt) << text;
    }
}

}  // namespace
