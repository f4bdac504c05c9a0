#include "app/automation/AutomationProtocol.h"

#include <cmath>
#include <stdexcept>

#include "app/Launch.h"
#include "app/automation/NamedButtons.h"
#include "app/automation/StateReport.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/controllers/GridController.h"
#include "game/views/CellView.h"

namespace app {

namespace {

// A command that cannot be carried out; its message becomes the reply's "error".
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const AutomationProtocol::Json& Member(const AutomationProtocol::Json& command, const char* key) {
    const auto it = command.find(key);
    if (it == command.end()) {
        throw Refusal(std::string("\"") + key + "\" is missing");
    }
    return *it;
}

int BoardIndex(const AutomationProtocol::Json& value) {
    if (!value.is_number_integer()) {
        throw Refusal("a board position is a whole number");
    }
    const numbers::GridController* controller = numbers::GridController::Instance();
    const auto index = value.get<std::int64_t>();
    if (controller == nullptr || index < 0 || index >= controller->gridModel.CellCount()) {
        throw Refusal("there is no tile at position " + value.dump());
    }
    return static_cast<int>(index);
}

double Seconds(const AutomationProtocol::Json& value, bool allowNegative) {
    if (!value.is_number()) {
        throw Refusal("seconds are a number");
    }
    const double s = value.get<double>();
    if (!std::isfinite(s) || (!allowNegative && s < 0) ||
        std::abs(s) > AutomationProtocol::kMaxAdvanceSeconds * 24 * 365) {
        throw Refusal("seconds out of range");
    }
    return s;
}

}  // namespace

AutomationProtocol::AutomationProtocol(backends::HeadlessEngine& host, Screenshot screenshot)
    : host_(host), screenshot_(std::move(screenshot)) {
    commands_ = {
        {"state", [this](const Json& c) { return State(c); }},
        {"tap", [this](const Json& c) { return Tap(c); }},
        {"press", [this](const Json& c) { return Press(c); }},
        {"drag", [this](const Json& c) { return Drag(c); }},
        {"advance", [this](const Json& c) { return Advance(c); }},
        {"clock", [this](const Json& c) { return Clock(c); }},
        {"app", [this](const Json& c) { return App(c); }},
        {"screenshot", [this](const Json& c) { return TakeScreenshot(c); }},
    };
}

std::string AutomationProtocol::Handle(std::string_view line) {
    Json reply = Json::object();
    const Json command = Json::parse(line, nullptr, false);
    try {
        if (command.is_discarded() || !command.is_object()) {
            throw Refusal("malformed command: one JSON object a line");
        }
        const Json& name = Member(command, "cmd");
        if (!name.is_string()) {
            throw Refusal("\"cmd\" is a string");
        }
        const auto it = commands_.find(name.get<std::string>());
        if (it == commands_.end()) {
            throw Refusal("unknown command " + name.get<std::string>());
        }
        Json result = it->second(command);
        reply["ok"] = true;
        for (auto& [key, value] : result.items()) {
            reply[key] = std::move(value);
        }
    } catch (const Refusal& refusal) {
        reply = Json::object({{"ok", false}, {"error", refusal.what()}});
    } catch (const std::exception& e) {
        // Anything else is a fault of ours; the script gets an answer and the game goes on.
        reply =
            Json::object({{"ok", false}, {"error", std::string("internal error: ") + e.what()}});
    }
    return reply.dump();
}

AutomationProtocol::Json AutomationProtocol::State(const Json& /*command*/) {
    return {{"state", StateReport(host_)}};
}

engine::Vec2 AutomationProtocol::TileCentre(int index) {
    numbers::GridController* controller = numbers::GridController::Instance();
    auto* tile =
        dynamic_cast<numbers::CellView*>(controller->gridModel.GetCellByIndex(index).GetView());
    if (tile == nullptr) {
        throw Refusal("the tile at position " + std::to_string(index) + " is not on screen yet");
    }
    // A person scrolls a tile into view before touching it.
    if (controller->GridTransform != nullptr) {
        if (auto* scroll = controller->GridTransform->GetComponentInParent<engine::ScrollRect>();
            scroll != nullptr && scroll->enabled()) {
            const engine::Rect view = scroll->viewport().WorldRect();
            const engine::Rect rect = tile->transform().WorldRect();
            if (!view.Contains(rect.Center())) {
                scroll->ScrollIntoView(tile->transform(), 8.0F);
                host_.Step();
            }
        }
    }
    return tile->transform().WorldRect().Center();
}

AutomationProtocol::Json AutomationProtocol::Tap(const Json& command) {
    const engine::Vec2 at = TileCentre(BoardIndex(Member(command, "index")));
    host_.input().Down(0, at);
    host_.Step();
    host_.input().Up(0);
    host_.Step();
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::Press(const Json& command) {
    const Json& name = Member(command, "button");
    if (!name.is_string()) {
        throw Refusal("\"button\" is a name");
    }
    const NamedButton* named = FindNamedButton(name.get<std::string>());
    engine::Button* button = named != nullptr ? named->find(host_.world()) : nullptr;
    if (button == nullptr) {
        throw Refusal("unknown button " + name.get<std::string>());
    }
    if (!button->gameObject().activeInHierarchy()) {
        throw Refusal("the button " + name.get<std::string>() + " is hidden");
    }
    // A finger on the button: whatever lies on top of it takes the touch, as for a person, and
    // a button that is not interactable does nothing.
    host_.input().Down(0, button->transform().WorldRect().Center());
    host_.Step();
    host_.input().Up(0);
    host_.Step();
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::Drag(const Json& command) {
    const Json& path = Member(command, "path");
    if (!path.is_array() || path.empty()) {
        throw Refusal("\"path\" is a list of board positions");
    }
    std::vector<int> indices;
    for (const Json& step : path) {
        indices.push_back(BoardIndex(step));
    }
    host_.input().Down(0, TileCentre(indices.front()));
    host_.Step();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        numbers::GridController* controller = numbers::GridController::Instance();
        auto* tile = dynamic_cast<numbers::CellView*>(
            controller->gridModel.GetCellByIndex(indices[i]).GetView());
        if (tile != nullptr) {
            host_.input().Move(0, tile->transform().WorldRect().Center());
        }
        host_.Step();
    }
    host_.StepFrames(kRestFrames);
    host_.input().Up(0);
    host_.Step();
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::Advance(const Json& command) {
    const double seconds = Seconds(Member(command, "seconds"), false);
    if (seconds > kMaxAdvanceSeconds) {
        throw Refusal("advance at most 3600 seconds at a time");
    }
    host_.Advance(seconds);
    return {{"time", host_.world().time().time()}};
}

AutomationProtocol::Json AutomationProtocol::Clock(const Json& command) {
    if (command.contains("advance")) {
        host_.engine().wallClock().Advance(Seconds(command["advance"], true));
    } else if (command.contains("set")) {
        const Json& set = command["set"];
        const auto when =
            set.is_string() ? ParseIsoLocalTime(set.get<std::string>()) : std::nullopt;
        if (!when) {
            throw Refusal("\"set\" takes YYYY-MM-DDTHH:MM:SS");
        }
        host_.engine().wallClock().Set(*when);
    } else {
        throw Refusal("clock takes \"advance\" or \"set\"");
    }
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::App(const Json& command) {
    const Json& event = Member(command, "event");
    const std::string name = event.is_string() ? event.get<std::string>() : std::string();
    engine::Engine& engine = host_.engine();
    if (name == "blur" || name == "focus") {
        engine.SetFocus(name == "focus");
    } else if (name == "pause" || name == "resume") {
        engine.SetPause(name == "pause");
    } else if (name == "quit") {
        engine.Quit();
        finished_ = true;
    } else {
        throw Refusal("app takes blur, focus, pause, resume or quit");
    }
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::TakeScreenshot(const Json& command) {
    const Json& path = Member(command, "path");
    if (!path.is_string() || path.get<std::string>().empty()) {
        throw Refusal("\"path\" is a file name");
    }
    std::string error = "screenshots need the desktop backend";
    if (!screenshot_ || !screenshot_(path.get<std::string>(), error)) {
        throw Refusal(error);
    }
    return Json::object();
}

}  // namespace app
