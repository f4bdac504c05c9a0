#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/PrintableText.h"

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

Log& Log::Global() {
    static Log log;
    return log;
}

void Log::Write(LogLevel level, std::string text) {
    // Lines quote outside text (settings, replies, file names): filtered here, a line break in
    // it cannot forge a line of the log's own nor an escape sequence reach a terminal. The
    // game's own multi-line messages (a board as a grid) stay readable, indented.
    if (!IsPrintableText(text, LineBreaks::Continue)) {
        text = PrintableText(text, LineBreaks::Continue);
    }
    LogLine line{level, std::move(text)};
    if (echo_) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level).data(), line.text.c_str());
    }
    // Sinks may add or remove sinks; iterate a copy of the ids.
    const std::vector<Entry> sinks = sinks_;
    for (const Entry& entry : sinks) {
        entry.sink(line);
    }
    if (recentCapacity_ > 0) {
        if (recent_.size() == recentCapacity_) {
            recent_.pop_front();
        }
        recent_.push_back(std::move(line));
    }
}

int Log::AddSink(Sink sink) {
    const int id = nextId_++;
    sinks_.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

void Log::SetRecentCapacity(std::size_t capacity) {
    recentCapacity_ = capacity;
    while (recent_.size() > recentCapacity_) {
        recent_.pop_front();
    }
}

namespace Debug {
void Log(std::string text) {
    engine::Log::Global().Write(LogLevel::Info, std::move(text));
}
void LogWarning(std::string text) {
    engine::Log::Global().Write(LogLevel::Warning, std::move(text));
}
void LogError(std::string text) {
    engine::Log::Global().Write(LogLevel::Error, std::move(text));
}
}  // namespace Debug

LogCapture::LogCapture()
    : sinkId_(Log::Global().AddSink([this](const LogLine& line) { lines_.push_back(line); })),
      previousEcho_(Log::Global().EchoToStderr()) {
    Log::Global().SetEchoToStderr(false);
}

LogCapture::~LogCapture() {
    Log::Global().RemoveSink(sinkId_);
    Log::Global().SetEchoToStderr(previousEcho_);
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

std::size_t LogCapture::Count(LogLevel level) const {
    return static_cast<std::size_t>(std::count_if(
        lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
