#include "backends/desktop/FileAnalytics.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/SafeFile.h"
#include "engine/time/DateTimeText.h"
#include "engine/time/WallClock.h"

namespace backends {

namespace {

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
    const EventLine line{std::string(eventId), value, engine::FormatIsoDateTime(now)};
    std::string problem;
    // The line goes in one write, so two writers appending at once never mix their lines.
    const engine::FileHandle out = engine::OpenForAppend(file_, problem);
    if (out.IsOpen() && !out.WriteAll(engine::JsonUtility::ToJson(line) + '\n')) {
        problem = "it cannot be written";
    }
    if (!problem.empty() && !reportedWriteFailure_) {
        // Analytics must never stop the game: say it once and go on without the file.
        reportedWriteFailure_ = true;
        engine::Debug::LogError("Analytics events cannot be written to " + file_.string() + ": " +
                                problem);
    }
}

}  // namespace backends
