#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/IAnalytics.h"

namespace engine {
class WallClock;
}

namespace backends {

// The desktop's analytics: every design event is kept in order and, when a file is given,
// appended to it as one JSON line {"id":…,"value":…,"time":"YYYY-MM-DDTHH:MM:SS"}.
class FileAnalytics final : public engine::IAnalytics {
  public:
    struct Event {
        std::string id;
        float value;
    };

    // No file: events are only kept in memory.
    FileAnalytics() = default;
    explicit FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    // Where event times come from; the machine's clock until one is given.
    void SetClock(const engine::WallClock* clock) { clock_ = clock; }

    void Initialize() override { initialized_ = true; }
    void NewDesignEvent(std::string_view eventId, float value) override;

    const std::vector<Event>& events() const { return events_; }
    bool initialized() const { return initialized_; }

  private:
    std::filesystem::path file_;
    const engine::WallClock* clock_ = nullptr;
    std::vector<Event> events_;
    bool initialized_ = false;
    bool reportedWriteFailure_ = false;
};

}  // namespace backends
