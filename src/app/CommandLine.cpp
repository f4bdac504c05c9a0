#include "app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// WxH with both sides from 1 to 8192.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
           width > 0 && height > 0 && width <= 8192 && height <= 8192;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    // Options that take a value: what each does with it, or the reason it refuses it.
    using Apply = std::function<std::string(const std::string&)>;
    const std::map<std::string, Apply> valued = {
        {"--data-dir",
         [&](const std::string& v) {
             o.dataDir = v;
             return std::string();
         }},
        {"--assets",
         [&](const std::string& v) {
             o.assetsDir = v;
             return std::string();
         }},
        {"--script",
         [&](const std::string& v) {
             o.script = v;
             return std::string();
         }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshot = v;
             return std::string();
         }},
        {"--prefs",
         [&](const std::string& v) {
             o.prefs = v;
             return std::string();
         }},
        {"--now",
         [&](const std::string& v) {
             o.now = v;
             return std::string();
         }},
        {"--lang",
         [&](const std::string& v) {
             if (v != "enus" && v != "ruru") {
                 return std::string("--lang takes enus or ruru");
             }
             o.lang = v;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t seed = 0;
             if (!ParseNumber(v, seed)) {
                 return std::string("--seed takes a whole number");
             }
             o.seed = seed;
             return std::string();
         }},
        {"--frames",
         [&](const std::string& v) {
             int frames = 0;
             if (!ParseNumber(v, frames) || frames < 0) {
                 return std::string("--frames takes a whole number of at least 0");
             }
             o.frames = frames;
             return std::string();
         }},
        {"--size",
         [&](const std::string& v) {
             if (!ParseSize(v, o.width, o.height)) {
                 return std::string("--size takes WxH, for example 540x960");
             }
             return std::string();
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        const auto option = valued.find(arg);
        if (option == valued.end()) {
            result.error = "unknown option " + arg;
            return result;
        }
        if (i + 1 >= args.size()) {
            result.error = arg + " needs a value";
            return result;
        }
        if (std::string why = option->second(args[++i]); !why.empty()) {
            result.error = why;
            return result;
        }
    }
    if (o.script && !o.headless) {
        result.error = "--script goes with --headless";
    }
    return result;
}

std::string UsageText() {
    return "usage: numbers [options]                      play in a window\n"
           "       numbers --screenshot FILE.png [options] draw offscreen and save a PNG\n"
           "       numbers --headless --script FILE|- [options]  play by commands (see "
           "docs/automation.md)\n"
           "options:\n"
           "  --data-dir DIR   where progress is kept (default $XDG_DATA_HOME/numbers)\n"
           "  --assets DIR     the game's assets folder\n"
           "  --seed N         seeds the random source, so a run can be replayed\n"
           "  --lang enus|ruru the language, instead of the system's\n"
           "  --now YYYY-MM-DDTHH:MM:SS  the wall clock at start\n"
           "  --prefs FILE     a JSON object of stored keys and values to start from\n"
           "  --frames N       frames to run (a screenshot: before it is taken)\n"
           "  --size WxH       the screenshot's size (default 540x960)\n";
}

}  // namespace app
