#include "backends/desktop/FileAnalytics.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/time/WallClock.h"

namespace backends {

namespace {
std::string IsoTime(engine::LocalTime time) {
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

struct EventLine {
    std::string id;
    float value = 0.0F;
    std::string time;
    static constexpr auto JsonFields() {
        return std::tuple{engine::JsonField("id", &EventLine::id),
                          engine::JsonField("value", &EventLine::value),
                          engine::JsonField("time", &EventLine::time)};
    }
};
}  // namespace

void FileAnalytics::NewDesignEvent(std::string_view eventId, float value) {
    events_.push_back({std::string(eventId), value});
    if (file_.empty()) {
        return;
    }
    const engine::LocalTime now =
        clock_ != nullptr ? clock_->Now() : engine::WallClock::SystemNow();
    const EventLine line{std::string(eventId), value, IsoTime(now)};
    std::ofstream out(file_, std::ios::app);
    out << engine::JsonUtility::ToJson(line) << '\n';
    if (!out && !reportedWriteFailure_) {
        // Analytics must never stop the game: say it once and go on without the file.
        reportedWriteFailure_ = true;
        engine::Debug::LogError("Analytics events cannot be written to " + file_.string());
    }
}

}  // namespace backends
