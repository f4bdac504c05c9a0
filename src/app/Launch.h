#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "engine/io/DataFolderLock.h"
#include "engine/runtime/Engine.h"
#include "engine/time/WallClock.h"

namespace app {

// Everything a launch needs that the command line decides, worked out before any engine exists.
struct LaunchSettings {
    engine::EngineConfig config;
    std::filesystem::path dataDir;
    std::filesystem::path analyticsFile;
    std::optional<engine::LocalTime> now;
    // Stored keys to write before the game starts (--prefs), in file order.
    std::vector<std::pair<std::string, std::variant<int, std::string>>> prefs;
};

// None, with the reason, when an option's value cannot be used (a data folder that cannot be
// made, an assets folder without the texts, a screenshot aimed into the data folder, an
// unreadable prefs file, a date that does not parse).
std::optional<LaunchSettings> PrepareLaunch(const Options& options, std::string& error);

// The data folder for this process alone, for as long as the result is kept: a second copy of
// the game on the same folder would save its own progress over this one's. None, with the
// reason, when another copy is using the folder or its lock file is not a plain file. A folder
// that cannot be locked at all (one we may only read, a file system without locks) is used
// unlocked, with a warning.
std::optional<engine::DataFolderLock> ClaimDataFolder(const std::filesystem::path& folder,
                                                      std::string& error);

// "YYYY-MM-DDTHH:MM:SS" as local time; none for anything else.
std::optional<engine::LocalTime> ParseIsoLocalTime(const std::string& text);

// Writes the prefs, sets the wall clock, registers the scenes and opens the first one.
void StartGame(engine::Engine& engine, const LaunchSettings& settings);

}  // namespace app
