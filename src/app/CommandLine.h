#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asks for.
struct Options {
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> lang;    // "enus" or "ruru"
    std::optional<std::string> now;     // YYYY-MM-DDTHH:MM:SS, the wall clock at start
    std::optional<std::string> prefs;   // a JSON file of keys and values for the store
    std::optional<std::string> script;  // with --headless: a file of commands, or "-"
    std::optional<std::string> screenshot;
    std::optional<long> moves;                 // with --bot: how many actions the soak bot takes
    std::optional<int> frames;                 // how many frames to run (window: until closed)
    std::optional<std::string> solve;          // a board text file, or "-": solve it and exit
    std::optional<double> timeLimit;           // with --solve: seconds (0: none)
    std::optional<std::string> measureLevels;  // a folder for levels.md and levels.svg
    int width = 540;
    int height = 960;
    bool headless = false;
    bool bot = false;  // with --headless: the soak bot plays instead of a script
    bool help = false;
    bool version = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();
// The game's name and version, one line, as --version prints it.
std::string VersionText();

}  // namespace app
