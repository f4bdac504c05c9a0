#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace backends {
class HeadlessEngine;
}

namespace app {

// Plays the game by commands: one JSON object a line in, one JSON reply a line out. The game
// runs on the manual clock in fixed 1/120 s steps, so a run is repeatable. Each command is one
// entry of the table in the source.
class AutomationProtocol {
  public:
    using Json = nlohmann::ordered_json;
    // Draws the current frame into a PNG; false (with the reason) when it cannot.
    using Screenshot = std::function<bool(const std::string& path, std::string& error)>;

    // Screenshots are never written inside dataDir, where the store lives.
    AutomationProtocol(backends::HeadlessEngine& host, Screenshot screenshot,
                       std::filesystem::path dataDir);

    // The reply to one command line: {"ok":true,...} or {"ok":false,"error":"..."}. Never
    // throws: whatever a reply would hold (a stored string, a log line) is sent, with bytes
    // that are not UTF-8 replaced.
    std::string Handle(std::string_view line);
    // The reply that refuses a line without reading it (one too long, say).
    static std::string ErrorReply(const std::string& message);
    // True once a "quit" command has been answered.
    bool finished() const { return finished_; }

    static constexpr double kMaxAdvanceSeconds = 3600.0;
    static constexpr int kRestFrames = 3;
    // A key's frames: the one that reads it, then the down and the lift of the tap it may make.
    static constexpr int kKeyFrames = 3;
    // No command nests deeper than a list in an object; this leaves room and stops a line of
    // brackets from costing memory before it is refused.
    static constexpr int kMaxNesting = 16;
    static constexpr std::size_t kMaxDragSteps = 1000;
    // A resize's frames: the one that lays the scene out again, and one that draws it.
    static constexpr int kResizeFrames = 2;
    static constexpr double kMaxDisplaySide = 8192.0;

  private:
    using Command = std::function<Json(const Json& command)>;

    Json State(const Json& command);
    Json Tap(const Json& command);
    Json Press(const Json& command);
    Json Drag(const Json& command);
    Json Lift(const Json& command);
    Json Key(const Json& command);
    Json Hover(const Json& command);
    void RefuseWhileHeld() const;
    Json Advance(const Json& command);
    Json Clock(const Json& command);
    Json App(const Json& command);
    Json Ads(const Json& command);
    Json TakeScreenshot(const Json& command);
    Json Resize(const Json& command);

    // Scrolls the tile into view if it is not, and gives the point a finger would touch.
    engine::Vec2 TileCentre(int index);

    backends::HeadlessEngine& host_;
    Screenshot screenshot_;
    std::filesystem::path dataDir_;
    bool fingerHeld_ = false;  // a drag ended without its lift
    std::map<std::string, Command> commands_;
    bool finished_ = false;
};

}  // namespace app
