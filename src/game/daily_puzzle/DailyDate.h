#pragma once

#include <optional>

namespace numbers::daily_puzzle {

// A calendar date as the number yyyymmdd (20261225): what seeds the day's deal and what the
// store keeps. Only real dates of the years 1 to 9999 are dates.
struct DailyDate {
    static bool IsDate(int yyyymmdd);
    // Days since 1970-01-01; none for a number that is not a date.
    static std::optional<int> DayNumber(int yyyymmdd);
    static int FromDayNumber(int days);
    static int FromYearMonthDay(int year, unsigned month, unsigned day);
    // True when `later` is the day right after `earlier`.
    static bool IsNextDay(int earlier, int later);
};

}  // namespace numbers::daily_puzzle
