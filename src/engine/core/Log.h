#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

// The process-wide log. Lines go to every sink in the order the sinks were added; the last
// lines are also kept in a bounded ring so tools can show what happened recently.
class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    static Log& Global();

    void Write(LogLevel level, std::string text);

    // Returns an id for RemoveSink.
    int AddSink(Sink sink);
    void RemoveSink(int id);

    // The standard-error sink is on by default; tests and the headless protocol turn it off.
    void SetEchoToStderr(bool echo) { echo_ = echo; }
    bool EchoToStderr() const { return echo_; }

    const std::deque<LogLine>& Recent() const { return recent_; }
    void SetRecentCapacity(std::size_t capacity);

  private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::vector<Entry> sinks_;
    std::deque<LogLine> recent_;
    std::size_t recentCapacity_ = 200;
    int nextId_ = 1;
    bool echo_ = true;
};

// The familiar three-call facade over the global log.
namespace Debug {
void Log(std::string text);
void LogWarning(std::string text);
void LogError(std::string text);
}  // namespace Debug

// Collects every line written while it lives (and keeps them off standard error).
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    std::size_t Count(LogLevel level) const;

  private:
    std::vector<LogLine> lines_;
    int sinkId_;
    bool previousEcho_;
};

}  // namespace engine
