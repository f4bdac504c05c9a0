#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/WallClock.h"

namespace engine {

// The earliest date-time: 01/01/0001 00:00:00.
LocalTime MinDateTime();

// The latest date-time the general form holds: 12/31/9999 23:59:59.
LocalTime MaxDateTime();

// The invariant general date-time form, "MM/dd/yyyy HH:mm:ss" (24-hour, no zone); fractions of a
// second are dropped. A time outside years 1 to 9999 is written as the nearer end, so whatever
// is written reads back.
std::string FormatGeneralDateTime(LocalTime time);

// "YYYY-MM-DDTHH:MM:SS", as files and the automation protocol write times.
std::string FormatIsoDateTime(LocalTime time);

// Reads exactly that form; none for anything else (a date that does not exist included).
std::optional<LocalTime> ParseGeneralDateTime(std::string_view text);

}  // namespace engine
