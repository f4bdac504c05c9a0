#include "app/CommandLine.h"

#include <charconv>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        auto value = [&]() -> const std::string& { return args[++i]; };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--data-dir" && hasValue) {
            o.dataDir = value();
        } else if (arg == "--assets" && hasValue) {
            o.assetsDir = value();
        } else if (arg == "--seed" && hasValue) {
            std::uint64_t seed = 0;
            if (!ParseNumber(value(), seed)) {
                result.error = "--seed takes a whole number";
                return result;
            }
            o.seed = seed;
        } else if (arg == "--frames" && hasValue) {
            int frames = 0;
            if (!ParseNumber(value(), frames) || frames < 0) {
                result.error = "--frames takes a whole number of at least 0";
                return result;
            }
            o.frames = frames;
        } else if (arg == "--data-dir" || arg == "--assets" || arg == "--seed" ||
                   arg == "--frames") {
            result.error = arg + " needs a value";
            return result;
        } else {
            result.error = "unknown option " + arg;
            return result;
        }
    }
    return result;
}

std::string UsageText() {
    return "usage: numbers [--data-dir DIR] [--assets DIR] [--seed N] [--frames N]\n"
           "  --data-dir DIR  where progress is kept (default $XDG_DATA_HOME/numbers)\n"
           "  --assets DIR    the game's assets folder\n"
           "  --seed N        seeds the random source, so a run can be replayed\n"
           "  --frames N      frames to run (default 120)\n";
}

}  // namespace app
