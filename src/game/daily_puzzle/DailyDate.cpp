/*
 * Converts between dates written as yyyymmdd and day counts, so that neighbouring days can be
 * compared across month and year ends.
 */
#include "game/daily_puzzle/DailyDate.h"

#include <chrono>

namespace numbers::daily_puzzle {

namespace {

// 20261225 splits into 2026, 12 and 25. The parts may form no real date, so IsDate checks the
// result.
std::chrono::year_month_day Split(int yyyymmdd) {
    using namespace std::chrono;
    return year{yyyymmdd / 10000} / month{static_cast<unsigned>(yyyymmdd / 100 % 100)} /
           day{static_cast<unsigned>(yyyymmdd % 100)};
}

}  // namespace

bool DailyDate::IsDate(int yyyymmdd) {
    if (yyyymmdd < 10101 || yyyymmdd > 99991231) {
        return false;
    }
    // The range test alone would let 20260230 through; the calendar check refuses it.
    return Split(yyyymmdd).ok();
}

std::optional<int> DailyDate::DayNumber(int yyyymmdd) {
    if (!IsDate(yyyymmdd)) {
        return std::nullopt;
    }
    return static_cast<int>(std::chrono::sys_days(Split(yyyymmdd)).time_since_epoch().count());
}

int DailyDate::FromDayNumber(int days) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(days))};
    return FromYearMonthDay(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                            static_cast<unsigned>(date.day()));
}

int DailyDate::FromYearMonthDay(int year, unsigned month, unsigned day) {
    return year * 10000 + static_cast<int>(month) * 100 + static_cast<int>(day);
}

// 20261231 and 20270101 differ by 8870 as numbers but by one as day counts. False when either is
// no date.
bool DailyDate::IsNextDay(int earlier, int later) {
    const auto a = DayNumber(earlier);
    const auto b = DayNumber(later);
    return a && b && *b == *a + 1;
}

}  // namespace numbers::daily_puzzle
