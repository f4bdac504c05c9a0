/*
 * Converts local date-times to and from fixed-width text. Both writers split a time into a
 * calendar day and the time within it; the parser checks the layout, then the digits, then the
 * ranges, before it builds a time. The general form is clamped to the years the parser accepts,
 * while the ISO form is written as given.
 */
#include "engine/time/DateTimeText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace engine {

namespace {
using namespace std::chrono;

// The digit check comes first because from_chars alone would take "-5" as a number and stop
// quietly after the 1 in "1x".
bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) {
        return false;
    }
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    const char* first = text.data() + at;
    return std::from_chars(first, first + count, value).ec == std::errc();
}
}  // namespace

LocalTime MinDateTime() {
    return LocalTime(local_days(year{1} / January / 1).time_since_epoch());
}

LocalTime MaxDateTime() {
    return LocalTime(local_days(year{9999} / December / 31).time_since_epoch() + hours{23} +
                     minutes{59} + seconds{59});
}

std::string FormatGeneralDateTime(LocalTime time) {
    // Without the clamp, year 10000 would take five digits and break the 19-character layout the
    // parser demands.
    time = std::clamp(time, MinDateTime(), MaxDateTime());
    // floor rounds towards the past, so times before 1970 work: one hour before the epoch gives
    // the previous day and 23:00, not a negative hour.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buffer;
}

std::optional<LocalTime> ParseGeneralDateTime(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    int mm = 0;
    int dd = 0;
    int yyyy = 0;
    int h = 0;
    int m = 0;
    int s = 0;
    if (!ReadDigits(text, 0, 2, mm) || !ReadDigits(text, 3, 2, dd) ||
        !ReadDigits(text, 6, 4, yyyy) || !ReadDigits(text, 11, 2, h) ||
        !ReadDigits(text, 14, 2, m) || !ReadDigits(text, 17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day date{year{yyyy}, month{static_cast<unsigned>(mm)},
                              day{static_cast<unsigned>(dd)}};
    // Year 0 is valid to chrono, so it needs its own test. date.ok() refuses 02/29/2023 but takes
    // 02/29/2024, and must pass before the date is turned into days. A second of 60 is refused.
    if (yyyy < 1 || !date.ok() || h > 23 || m > 59 || s > 59) {
        return std::nullopt;
    }
    return LocalTime(local_days(date).time_since_epoch() + hours{h} + minutes{m} + seconds{s});
}

// The width of four is only a minimum: year 800 becomes 0800, and a year past 9999 takes five
// digits.
std::string FormatIsoDateTime(LocalTime time) {
    using namespace std::chrono;
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buffer;
}

}  // namespace engine
