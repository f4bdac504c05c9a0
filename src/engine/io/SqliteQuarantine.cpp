/*
 * Renames a database and its side files to one shared free name in the same folder. The name is
 * settled first, then the main file moves, then each side file that exists. A failure on the main
 * file ends the work before any side file is touched; a side file that can be neither moved nor
 * removed makes the main file go back.
 */
#include "engine/io/SqliteQuarantine.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};

// Appends to the whole name and leaves the extension alone, as SQLite does: "a.db" gives
// "a.db-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// Looks at the link itself and not its target, so a dangling symlink also counts as taken.
bool Taken(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// Fixed widths with leading zeros make the names sort by time: 7:08:09 in the morning ends in
// "070809".
std::string Stamp(LocalTime now) {
    using namespace std::chrono;
    const auto day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(now - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// A name that neither the main file nor any of its side files would collide with.
fs::path FreeAsideName(const fs::path& file, LocalTime now) {
    const std::string base = file.filename().string() + ".corrupt-" + Stamp(now);
    // The stamp is only as fine as a second, so a second move within it finds the plain name taken
    // and gets "-2".
    for (int counter = 1;; ++counter) {
        const std::string name = counter == 1 ? base : base + "-" + std::to_string(counter);
        const fs::path candidate = file.parent_path() / name;
        bool free = !Taken(candidate);
        for (std::string_view suffix : kSideSuffixes) {
            // One taken side name rules out the candidate, since a rename can replace an existing
            // file on POSIX systems.
            free = free && !Taken(WithSuffix(candidate, suffix));
        }
        if (free) {
            return candidate;
        }
    }
}

}  // namespace

std::optional<fs::path> QuarantineSqliteFile(const fs::path& file, LocalTime now) {
    const fs::path aside = FreeAsideName(file, now);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        Debug::LogError("cannot move " + file.string() + " to " + aside.string() + ": " +
                        ec.message());
        return std::nullopt;
    }
    for (std::string_view suffix : kSideSuffixes) {
        const fs::path side = WithSuffix(file, suffix);
        // Side files are often absent, for instance after a normal close, so a missing one is no
        // failure.
        if (!Taken(side)) {
            continue;
        }
        fs::rename(side, WithSuffix(aside, suffix), ec);
        if (!ec) {
            continue;
        }
        // A log or journal left beside a fresh file would be replayed into it, so it must go
        // even if it cannot be kept.
        Debug::LogWarning("cannot move " + side.string() + " aside (" + ec.message() +
                          "); removing it");
        fs::remove(side, ec);
        if (ec) {
            Debug::LogError("cannot remove " + side.string() + ": " + ec.message());
            // Put the main file back so that nothing is half moved.
            fs::rename(aside, file, ec);
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace engine
