/*
 * Turns a line of JSON into touches, keys, clock changes or frames of the running game, and
 * answers with a line of JSON. Handle parses the line, finds the handler for "cmd" in the table
 * the constructor fills, and merges what the handler returns behind "ok". A handler turns a
 * command down by throwing Refusal, which Handle makes into an error reply. Input reaches the game
 * through the frames a handler steps on host_, so the order of input calls and steps matters. A
 * drag may leave its finger down between commands; fingerHeld_ carries that state until a lift.
 */
#include "app/automation/AutomationProtocol.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "app/Launch.h"
#include "app/QuitSignals.h"
#include "app/SafeOutputFile.h"
#include "app/automation/NamedButtons.h"
#include "app/automation/StateReport.h"
#include "backends/desktop/TestAdNetwork.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/controllers/GridController.h"
#include "game/controllers/TileHover.h"
#include "game/daily_puzzle/DailyPuzzleController.h"
#include "game/views/BoardTiles.h"
#include "game/views/CellView.h"

namespace app {

namespace {

// A command that cannot be carried out; its message becomes the reply's "error".
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reference points into the command, so it holds only while that object lives; Handle keeps it
// alive for the whole handler. A key whose value is null counts as present and is left to the
// caller's type check.
const AutomationProtocol::Json& Member(const AutomationProtocol::Json& command, const char* key) {
    const auto it = command.find(key);
    if (it == command.end()) {
        throw Refusal(std::string("\"") + key + "\" is missing");
    }
    return *it;
}

// Callers use the singleton controller without a null check of their own once this has returned,
// because a missing controller is refused here. A number written 3.0 is a float to the parser and
// is refused as well.
int BoardIndex(const AutomationProtocol::Json& value) {
    if (!value.is_number_integer()) {
        throw Refusal("a board position is a whole number");
    }
    const numbers::GridController* controller = numbers::GridController::Instance();
    // Read in 64 bits and narrowed only after the range check: 4294967296 cast straight to int
    // would wrap to 0 and touch the first tile.
    const auto index = value.get<std::int64_t>();
    if (controller == nullptr || index < 0 || index >= controller->gridModel.CellCount()) {
        throw Refusal("there is no tile at position " + value.dump());
    }
    return static_cast<int>(index);
}

// Where a finger touches the daily puzzle's tile; its board has no scrolling.
engine::Vec2 PuzzleTileCentre(const engine::World& world, const AutomationProtocol::Json& value) {
    if (!value.is_number_integer()) {
        throw Refusal("a board position is a whole number");
    }
    const auto* puzzle = world.FindObjectOfType<numbers::DailyPuzzleController>(true);
    if (puzzle == nullptr || !puzzle->Shown()) {
        throw Refusal("the daily puzzle is not on screen");
    }
    const numbers::BoardTiles* tiles = puzzle->tiles.Get();
    const auto index = value.get<std::int64_t>();
    // No tile list, an index outside it and a cell without a tile all end as null here, so one
    // refusal covers the three. The bounds are tested before the cast to int.
    const numbers::CellView* tile = tiles != nullptr && index >= 0 && index < tiles->CellCount()
                                        ? tiles->TileAt(static_cast<int>(index))
                                        : nullptr;
    if (tile == nullptr) {
        throw Refusal("there is no daily puzzle tile at position " + value.dump());
    }
    return tile->transform().WorldRect().Center();
}

// The bound is 3600 * 24 * 365 = 31,536,000 seconds, a year of 365 days, in either direction when
// negatives are allowed. Advance sets its own, much lower limit on top.
double Seconds(const AutomationProtocol::Json& value, bool allowNegative) {
    if (!value.is_number()) {
        throw Refusal("seconds are a number");
    }
    const double s = value.get<double>();
    // The finite test is needed besides the range tests, since a NaN compares false with both and
    // would pass them.
    if (!std::isfinite(s) || (!allowNegative && s < 0) ||
        std::abs(s) > AutomationProtocol::kMaxAdvanceSeconds * 24 * 365) {
        throw Refusal("seconds out of range");
    }
    return s;
}

// The deepest nesting of objects and lists in a line, read without building anything. Brackets
// inside strings do not count; a malformed line is left to the parser.
int NestingDepth(std::string_view line) {
    // For {"a":["]"]} the depth goes 1 at the brace and 2 at the bracket, the quoted bracket is
    // skipped, and the closers bring it back to 0, so the answer is 2. A closer ahead of its
    // opener takes the depth below zero, but the parser refuses such a line at that closer.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : line) {
        if (inString) {
            // A backslash covers just the one character after it. So \" does not end the string,
            // while in \\" the second backslash is the covered one and the quote does end it.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// SDL's names for the keys a keyboard sends; a script names no other.
bool IsKeyName(const std::string& name) {
    // Built on the first call and kept. The match is exact and case-sensitive: "A" is a key and
    // "a" is not.
    static const std::set<std::string> kNames = [] {
        std::set<std::string> names = {"Right",        "Left",   "Up",    "Down",   "Return",
                                       "Keypad Enter", "Escape", "Space", "Tab",    "Backspace",
                                       "Delete",       "Home",   "End",   "PageUp", "PageDown"};
        for (char c = 'A'; c <= 'Z'; ++c) {
            names.insert(std::string(1, c));
        }
        for (char c = '0'; c <= '9'; ++c) {
            names.insert(std::string(1, c));
        }
        for (int f = 1; f <= 12; ++f) {
            names.insert("F" + std::to_string(f));
        }
        return names;
    }();
    return kNames.contains(name);
}

// No indent keeps the reply on one line, since line breaks inside strings are escaped. Text that
// is not ASCII goes out as UTF-8, and the replace handler puts U+FFFD where bytes are not valid
// UTF-8 instead of throwing.
std::string Dump(const AutomationProtocol::Json& reply) {
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

AutomationProtocol::AutomationProtocol(backends::HeadlessEngine& host, Screenshot screenshot,
                                       std::filesystem::path dataDir)
    : host_(host), screenshot_(std::move(screenshot)), dataDir_(std::move(dataDir)) {
    // The entries capture this, so a copied or moved protocol would still run its commands on the
    // first object. Keep it in one place for its whole life.
    commands_ = {
        {"state", [this](const Json& c) { return State(c); }},
        {"tap", [this](const Json& c) { return Tap(c); }},
        {"press", [this](const Json& c) { return Press(c); }},
        {"drag", [this](const Json& c) { return Drag(c); }},
        {"lift", [this](const Json& c) { return Lift(c); }},
        {"key", [this](const Json& c) { return Key(c); }},
        {"hover", [this](const Json& c) { return Hover(c); }},
        {"advance", [this](const Json& c) { return Advance(c); }},
        {"clock", [this](const Json& c) { return Clock(c); }},
        {"app", [this](const Json& c) { return App(c); }},
        {"ads", [this](const Json& c) { return Ads(c); }},
        {"screenshot", [this](const Json& c) { return TakeScreenshot(c); }},
        {"resize", [this](const Json& c) { return Resize(c); }},
    };
}

std::string AutomationProtocol::ErrorReply(const std::string& message) {
    return Dump(Json::object({{"ok", false}, {"error", message}}));
}

std::string AutomationProtocol::Handle(std::string_view line) {
    Json reply = Json::object();
    try {
        // Comes before the parse, because the parser builds the nested values as it reads them.
        if (NestingDepth(line) > kMaxNesting) {
            throw Refusal("malformed command: nested deeper than " + std::to_string(kMaxNesting) +
                          " levels");
        }
        // With exceptions off, a syntax error gives a discarded value, so it is refused as a
        // malformed command and not reported as an internal error.
        const Json command = Json::parse(line, nullptr, false);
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
        // The handler acts on the game at once. If it throws halfway, the frames it has already
        // stepped are not undone; only the reply changes.
        Json result = it->second(command);
        reply["ok"] = true;
        // The ordered JSON type keeps insertion order, so "ok" stays first. A handler must not
        // return a key named "ok", which would overwrite it.
        for (auto& [key, value] : result.items()) {
            reply[key] = std::move(value);
        }
    } catch (const Refusal& refusal) {
        // Refusal is itself a std::exception, so this catch has to stand before the general one,
        // or a refused command would be answered as an internal error. The reply is built anew, so
        // nothing merged earlier remains in it.
        reply = Json::object({{"ok", false}, {"error", refusal.what()}});
    } catch (const std::exception& e) {
        // Anything else is a fault of ours; the script gets an answer and the game goes on.
        reply =
            Json::object({{"ok", false}, {"error", std::string("internal error: ") + e.what()}});
    }
    try {
        return Dump(reply);
    } catch (const std::exception& e) {
        // Replacing bad bytes leaves nothing that dump() refuses; should that change, the game
        // still answers and goes on.
        return ErrorReply(std::string("internal error: ") + e.what());
    }
}

AutomationProtocol::Json AutomationProtocol::State(const Json& /*command*/) {
    // The report sits under a key of its own, so no key inside it can replace "ok" in the merge.
    return {{"state", StateReport(host_)}};
}

// The index must have passed BoardIndex, which also vouches for the controller used here. The call
// may run a frame, so callers take the point before they put a finger down.
engine::Vec2 AutomationProtocol::TileCentre(int index) {
    numbers::GridController* controller = numbers::GridController::Instance();
    const numbers::BoardTiles* tiles = controller->Tiles();
    if (tiles == nullptr) {
        throw Refusal("the board has no tiles to touch");
    }
    // A person scrolls a cell into view before touching it; its tile is bound once it is there.
    if (controller->GridTransform != nullptr) {
        // With no scroll view above the grid, or one switched off, the cell is taken where it
        // stands.
        if (auto* scroll = controller->GridTransform->GetComponentInParent<engine::ScrollRect>();
            scroll != nullptr && scroll->enabled()) {
            const engine::Rect view = scroll->viewport().WorldRect();
            const engine::Rect rect = tiles->CellWorldRect(index);
            // Only the centre counts, as that is the point touched: a cell cut by the edge but
            // with its centre in view is not scrolled.
            if (!view.Contains(rect.Center())) {
                scroll->ScrollIntoView(rect, 8.0F);
                host_.Step();
            }
        }
    }
    // Looked up after the scroll and its frame, since before them the cell may have had no tile.
    // The point is measured on the tile for the same reason: rect was taken before the board
    // moved.
    const numbers::CellView* tile = controller->TileAt(index);
    if (tile == nullptr) {
        throw Refusal("the tile at position " + std::to_string(index) + " is not on screen yet");
    }
    return tile->transform().WorldRect().Center();
}

// Called by the commands that use the pointer, send a key or resize the screen. Advance, clock,
// app, ads, state and screenshot do not call it, so a script can let time pass or take a picture
// with the finger resting on a tile.
void AutomationProtocol::RefuseWhileHeld() const {
    if (fingerHeld_) {
        throw Refusal("a finger is still down from a drag: lift it first");
    }
}

AutomationProtocol::Json AutomationProtocol::Tap(const Json& command) {
    RefuseWhileHeld();
    const auto board = command.find("board");
    // A value that is not a string equals neither name and is refused here too. Without "board"
    // the tap goes to the main board.
    if (board != command.end() && *board != "main" && *board != "daily") {
        throw Refusal("\"board\" is \"main\" or \"daily\"");
    }
    const engine::Vec2 at = board != command.end() && *board == "daily"
                                ? PuzzleTileCentre(host_.world(), Member(command, "index"))
                                : TileCentre(BoardIndex(Member(command, "index")));
    // The finger goes down in one frame and lifts in the next, so the game gets a frame with the
    // touch held.
    host_.input().Down(0, at);
    host_.Step();
    host_.input().Up(0);
    host_.Step();
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::Press(const Json& command) {
    RefuseWhileHeld();
    const Json& name = Member(command, "button");
    if (!name.is_string()) {
        throw Refusal("\"button\" is a name");
    }
    engine::Button* button = FindButton(host_.world(), name.get<std::string>());
    if (button == nullptr) {
        throw Refusal("unknown button " + name.get<std::string>());
    }
    if (!button->gameObject().activeInHierarchy()) {
        throw Refusal("the button " + name.get<std::string>() + " is hidden");
    }
    // A finger on the button: whatever lies on top of it takes the touch, as for a person, and
    // a button that is not interactable does nothing.
    host_.input().Down(0, button->transform().WorldRect().Center());
    // An "ok" reply says that the touch was made, not that the button acted on it.
    host_.Step();
    host_.input().Up(0);
    host_.Step();
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::Drag(const Json& command) {
    RefuseWhileHeld();
    const Json& path = Member(command, "path");
    bool lift = true;
    if (const auto it = command.find("lift"); it != command.end()) {
        if (!it->is_boolean()) {
            throw Refusal("\"lift\" is true or false");
        }
        lift = it->get<bool>();
    }
    if (!path.is_array() || path.empty()) {
        throw Refusal("\"path\" is a list of board positions");
    }
    if (path.size() > kMaxDragSteps) {
        throw Refusal("a drag passes at most " + std::to_string(kMaxDragSteps) + " positions");
    }
    // The whole path is checked before the finger goes down, so a bad position near its end is
    // refused with no tile touched.
    std::vector<int> indices;
    for (const Json& step : path) {
        indices.push_back(BoardIndex(step));
    }
    // Only the first tile is scrolled into view; the later positions are used where they lie.
    host_.input().Down(0, TileCentre(indices.front()));
    host_.Step();
    // One frame for each further position. The place of the cell is asked for again each time, so
    // a board that moved under the drag is still followed. A path of four tiles that lifts takes 1
    // + 3 + 3 resting + 1 = 8 frames, besides one for a scroll; a path of one tile is a longer
    // press.
    for (std::size_t i = 1; i < indices.size(); ++i) {
        numbers::GridController* controller = numbers::GridController::Instance();
        if (const numbers::BoardTiles* tiles = controller->Tiles()) {
            host_.input().Move(0, tiles->CellWorldRect(indices[i]).Center());
        }
        host_.Step();
    }
    host_.StepFrames(kRestFrames);
    if (!lift) {
        fingerHeld_ = true;  // the finger rests on the last tile until a "lift"
        return Json::object();
    }
    host_.input().Up(0);
    host_.Step();
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::Lift(const Json& /*command*/) {
    if (!fingerHeld_) {
        throw Refusal("no finger is down");
    }
    // Cleared before the frame runs, so an exception from the step does not leave later commands
    // refused over a finger that is already up.
    fingerHeld_ = false;
    host_.input().Up(0);
    host_.Step();
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::Key(const Json& command) {
    RefuseWhileHeld();
    const Json& key = Member(command, "key");
    if (!key.is_string() || !IsKeyName(key.get<std::string>())) {
        throw Refusal("unknown key " + key.dump() +
                      ": keys go by SDL's names (Right, Return, Escape, Space, Tab, A, ...)");
    }
    engine::KeyPress press{key.get<std::string>()};
    if (const auto it = command.find("mods"); it != command.end()) {
        if (!it->is_array()) {
            throw Refusal("\"mods\" is a list of \"ctrl\" and \"shift\"");
        }
        // The list is read to its end before the key is sent, so an unknown mod means no key
        // press. An empty list is the same as none, and a repeated mod changes nothing.
        for (const Json& mod : *it) {
            if (mod == "ctrl") {
                press.ctrl = true;
            } else if (mod == "shift") {
                press.shift = true;
            } else {
                throw Refusal("unknown mod " + mod.dump() + ": mods are \"ctrl\" and \"shift\"");
            }
        }
    }
    host_.input().Key(std::move(press));
    host_.StepFrames(kKeyFrames);
    return Json::object();
}

// The mouse comes to rest on a tile or a button, or leaves the window; the reply says which
// tile shows the hover look then.
AutomationProtocol::Json AutomationProtocol::Hover(const Json& command) {
    RefuseWhileHeld();
    // With neither key the mouse leaves the window. The flags also guard the lookups by
    // command[...] below, which on a const object need the key to exist.
    const bool onTile = command.contains("index");
    const bool onButton = command.contains("button");
    if (onTile && onButton) {
        throw Refusal("hover takes \"index\" or \"button\", not both");
    }
    if (onTile) {
        host_.input().Hover(TileCentre(BoardIndex(command["index"])));
    } else if (onButton) {
        const Json& name = command["button"];
        // A name that is not a string becomes a null button and takes the same refusal as an
        // unknown one.
        engine::Button* button =
            name.is_string() ? FindButton(host_.world(), name.get<std::string>()) : nullptr;
        if (button == nullptr || !button->gameObject().activeInHierarchy()) {
            throw Refusal("no button " + name.dump() + " on screen");
        }
        host_.input().Hover(button->transform().WorldRect().Center());
    } else {
        host_.input().EndHover();
    }
    // The frame comes before the question, so that the answer reflects the new mouse position.
    host_.Step();
    const auto* hover = host_.world().FindObjectOfType<numbers::TileHover>();
    const std::optional<int> cell = hover != nullptr ? hover->HoveredCell() : std::nullopt;
    // The key is sent in either case: a cell index, or null when no cell is hovered or there is no
    // hover object.
    return {{"hovered", cell ? Json(*cell) : Json(nullptr)}};
}

AutomationProtocol::Json AutomationProtocol::Advance(const Json& command) {
    const double seconds = Seconds(Member(command, "seconds"), false);
    if (seconds > kMaxAdvanceSeconds) {
        throw Refusal("advance at most 3600 seconds at a time");
    }
    // Frame by frame as HeadlessEngine::Advance does, but a quit signal ends the wait: the
    // script stops here and the game quits the normal way, which saves.
    const auto frames =
        static_cast<long>(std::ceil(seconds / backends::HeadlessEngine::kFrameSeconds - 1e-6));
    // The count rounds up to whole frames of 1/120 s: 0.001 s runs one, 0.1 s runs 12 and 0 runs
    // none. The 1e-6 taken off first keeps a quotient such as 12.000000000000002 from becoming 13.
    // The signal is looked at before each frame, so a long wait stops within one.
    for (long i = 0; i < frames && !QuitSignalled(); ++i) {
        host_.Step();
    }
    // The time reached, by which a script can tell that a wait was cut short.
    return {{"time", host_.world().time().time()}};
}

AutomationProtocol::Json AutomationProtocol::Resize(const Json& command) {
    RefuseWhileHeld();
    const Json& width = Member(command, "width");
    const Json& height = Member(command, "height");
    if (!width.is_number() || !height.is_number() || width.get<double>() <= 0.0 ||
        height.get<double>() <= 0.0 || width.get<double>() > kMaxDisplaySide ||
        height.get<double>() > kMaxDisplaySide) {
        throw Refusal("\"width\" and \"height\" are a display's sides, from 1 to " +
                      std::to_string(kMaxDisplaySide));
    }
    // The game's screen takes the shape as a window of that size gives it.
    const engine::Screen::Size shaped =
        engine::Screen::ShapedFor(width.get<double>(), height.get<double>());
    // Both sides are set before a frame runs, so no layout sees the new width with the old height.
    host_.engine().screen().width = shaped.width;
    host_.engine().screen().height = shaped.height;
    host_.StepFrames(kResizeFrames);
    // The size after shaping, not the one asked for.
    return {{"width", shaped.width}, {"height", shaped.height}};
}

AutomationProtocol::Json AutomationProtocol::Clock(const Json& command) {
    // "advance" wins when both keys are given. Negative seconds turn the clock back. No frame is
    // stepped here, unlike in Advance, so a script that wants the game to react has to run some
    // afterwards.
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

// Whether the test ad network's future loads of each kind named fill or fail.
AutomationProtocol::Json AutomationProtocol::Ads(const Json& command) {
    // The cast gives null both for no mediation service and for one of another type, so one test
    // covers the two.
    auto* network = dynamic_cast<backends::TestAdNetwork*>(host_.world().services().mediation);
    if (network == nullptr) {
        throw Refusal("this run has no test ad network");
    }
    const std::pair<const char*, backends::TestAdKind> kinds[] = {
        {"inter", backends::TestAdKind::Interstitial},
        {"rewarded", backends::TestAdKind::Rewarded},
        {"banner", backends::TestAdKind::Banner}};
    bool any = false;
    // This pass only checks, and the second one applies. With "inter" valid and "banner" misspelt
    // the command is refused and neither setting changes.
    for (const auto& [key, kind] : kinds) {
        const auto it = command.find(key);
        if (it == command.end()) {
            continue;
        }
        if (!it->is_string() || (*it != "fill" && *it != "nofill")) {
            throw Refusal(std::string("\"") + key + "\" is \"fill\" or \"nofill\"");
        }
        any = true;
    }
    if (!any) {
        throw Refusal("name at least one of \"inter\", \"rewarded\" and \"banner\"");
    }
    // A kind that is not named keeps the setting it had.
    for (const auto& [key, kind] : kinds) {
        if (const auto it = command.find(key); it != command.end()) {
            network->SetFill(kind, *it == "fill");
        }
    }
    return Json::object();
}

AutomationProtocol::Json AutomationProtocol::App(const Json& command) {
    const Json& event = Member(command, "event");
    // An event that is not a string becomes an empty name, which falls through to the refusal at
    // the end.
    const std::string name = event.is_string() ? event.get<std::string>() : std::string();
    engine::Engine& engine = host_.engine();
    if (name == "blur" || name == "focus") {
        engine.SetFocus(name == "focus");
    } else if (name == "pause" || name == "resume") {
        engine.SetPause(name == "pause");
    } else if (name == "quit") {
        engine.Quit();
        // Set after Quit returns, so if quitting throws, the script gets an error and finished()
        // stays false. The reply to "quit" is still built as usual; the caller asks finished()
        // after it.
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
    const std::filesystem::path target(path.get<std::string>());
    if (IsInsideFolder(target, dataDir_)) {
        throw Refusal("screenshots are not written into the data folder " + dataDir_.string());
    }
    // Calling an empty std::function throws, which would reach the script as an internal error
    // instead of this reason.
    if (!screenshot_) {
        throw Refusal("screenshots need the desktop backend");
    }
    // Through a temporary file beside the target: a failed or interrupted screenshot never
    // leaves half a file under the asked name.
    std::string error;
    // The drawing callback and the writer share one error string, so whichever step fails, its
    // reason ends up in the refusal.
    if (!WriteThroughTemporary(
            target, [&](const std::filesystem::path& temp) { return screenshot_(temp, error); },
            error)) {
        throw Refusal(error);
    }
    return Json::object();
}

}  // namespace app
