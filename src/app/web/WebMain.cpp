// The page's entry points: the page calls these, and the game answers. One game lives per
// page, from main() to the page's end.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Launch.h"
#include "app/web/WebApp.h"
#include "backends/web/portable/WebKeyNames.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"

namespace {

std::unique_ptr<app::web::WebApp>& Game() {
    static std::unique_ptr<app::web::WebApp> game;
    return game;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE double numbers_frame(double nowMs) {
    return Game() ? Game()->Frame(nowMs) : -1.0;
}

EMSCRIPTEN_KEEPALIVE const char* numbers_command(const char* line) {
    static const std::string notStarted = R"({"ok":false,"error":"the game has not started"})";
    return Game() ? Game()->Command(line).c_str() : notStarted.c_str();
}

// kind: 0 down, 1 move, 2 up, 3 cancelled; x, y in screen units.
EMSCRIPTEN_KEEPALIVE void numbers_pointer(int kind, int pointer, float x, float y) {
    if (Game() && kind >= 0 && kind <= 3) {
        Game()->Pointer(static_cast<backends::web::WebPointerQueue::Kind>(kind), pointer, {x, y});
    }
}

EMSCRIPTEN_KEEPALIVE void numbers_scroll(float delta) {
    if (Game()) {
        Game()->Scroll(delta);
    }
}

// The browser's KeyboardEvent key and code; keys the game has no name for are dropped.
EMSCRIPTEN_KEEPALIVE void numbers_key(const char* key, const char* code, int ctrl, int shift) {
    if (Game() && key != nullptr && code != nullptr) {
        std::string name = backends::web::SdlKeyName(key, code);
        if (!name.empty()) {
            Game()->Key({std::move(name), ctrl != 0, shift != 0});
        }
    }
}

EMSCRIPTEN_KEEPALIVE void numbers_visibility(int visible) {
    if (Game()) {
        Game()->SetVisible(visible != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void numbers_focus(int focused) {
    if (Game()) {
        Game()->SetFocus(focused != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void numbers_redraw() {
    if (Game()) {
        Game()->Redraw();
    }
}

// The page's window in CSS pixels; returns the game's screen height that fits it, in game units.
EMSCRIPTEN_KEEPALIVE int numbers_resize(double width, double height) {
    return Game() ? Game()->Resize(width, height) : engine::Screen::kDesignHeight;
}

// The game's screen width, in game units, since the last numbers_resize.
EMSCRIPTEN_KEEPALIVE int numbers_width() {
    return Game() ? Game()->host().engine().screen().width : engine::Screen::kWidth;
}

EMSCRIPTEN_KEEPALIVE void numbers_quit() {
    if (Game()) {
        Game()->Quit();
    }
}

}  // extern "C"

// The page passes the same options as the command line (--lang, --seed, --now), and the data
// folder it keeps in the browser's storage.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    arguments.insert(arguments.end(), {"--data-dir", "/data"});
    const app::ParseResult parsed = app::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "numbers: %s\n", parsed.error.c_str());
        return 2;
    }
    std::string error;
    const auto settings = app::PrepareLaunch(parsed.options, error);
    if (!settings) {
        std::fprintf(stderr, "numbers: %s\n", error.c_str());
        return 2;
    }
    if (parsed.options.seed) {
        engine::RandomSource::Global().Seed(*parsed.options.seed);
    }
    Game() = std::make_unique<app::web::WebApp>(*settings);
    return 0;
}
